#pragma once
#include <cstdint>
#include <vector>

namespace Engine::Images {

// A decoded picture: width × height RGBA8 pixels, row by row from the top left.
struct ImageData {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace Engine::Images
