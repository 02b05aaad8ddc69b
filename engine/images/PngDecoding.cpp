#include "engine/images/PngDecoding.hpp"

#include <png.h>

#include "engine/images/PixelBudget.hpp"
#include "support/Finally.hpp"

namespace Engine::Images::detail {

std::optional<ImageData> DecodePng(std::span<const uint8_t> bytes, std::string& reason) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // The reader frees its state when it fails and when it finishes; freeing again is harmless.
  Support::Finally release([&png] { png_image_free(&png); });
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    reason = std::string("The PNG header cannot be read: ") + png.message + ".";
    return std::nullopt;
  }
  if (!FitsPixelBudget(png.width, png.height, reason)) return std::nullopt;
  // 16-bit samples without colour-space chunks are taken as sRGB, so they scale straight to 8 bits.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  png.format = PNG_FORMAT_RGBA;
  ImageData image{static_cast<int32_t>(png.width), static_cast<int32_t>(png.height), {}};
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    reason = std::string("The PNG picture cannot be decoded: ") + png.message + ".";
    return std::nullopt;
  }
  return image;
}

}  // namespace Engine::Images::detail
