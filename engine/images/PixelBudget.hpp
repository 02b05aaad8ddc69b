#pragma once
#include <cstdint>
#include <string>

namespace Engine::Images::detail {

// Whether a picture of this size may be decoded (1 to kMaxDecodedDimension each way); false with a
// reason naming the size otherwise. Checked from the header, before any pixel is decoded.
bool FitsPixelBudget(int64_t width, int64_t height, std::string& reason);

}  // namespace Engine::Images::detail
