#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/images/ImageData.hpp"

namespace Engine::Images::detail {

// A PNG picture through libpng's simplified reader, checked against the pixel budget from its header;
// none with a reason on failure.
std::optional<ImageData> DecodePng(std::span<const uint8_t> bytes, std::string& reason);

}  // namespace Engine::Images::detail
