#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/images/ImageData.hpp"

namespace Engine::Images {

// A picture decoded off the main thread: the image, or none and why it could not be decoded.
struct DecodedPicture {
  std::optional<ImageData> image;
  std::string reason;
};

// Decodes the bytes by Decode's rules on the World's worker pool; completes on the main loop at a
// frame begin. Every decode of downloaded or stored picture bytes goes through it. Main thread only.
Task<DecodedPicture> DecodeOnPool(std::vector<uint8_t> bytes);

}  // namespace Engine::Images
