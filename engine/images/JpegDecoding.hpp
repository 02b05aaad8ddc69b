#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/images/ImageData.hpp"

namespace Engine::Images::detail {

// A JPEG picture through libjpeg-turbo's TurboJPEG interface, checked against the pixel budget from
// its header; none with a reason on failure, a corrupt stream included.
std::optional<ImageData> DecodeJpeg(std::span<const uint8_t> bytes, std::string& reason);

}  // namespace Engine::Images::detail
