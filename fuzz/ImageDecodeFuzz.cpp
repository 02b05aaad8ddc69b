// Feeds arbitrary bytes to the picture decoder: it must answer a picture or none, never crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/images/Image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string reason;
  std::optional<Engine::Images::ImageData> image = Engine::Images::Decode(std::span<const uint8_t>(data, size), &reason);
  if (image && image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4) __builtin_trap();
  return 0;
}
