#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/images/ImageData.hpp"

// PNG and JPEG decoding (libpng, libjpeg-turbo) and PNG encoding (stb_image_write). Pure functions,
// safe on any thread; decoding reads outside bytes, so callers run it on the worker pool.
namespace Engine::Images {

// The pixel budget of a decoded picture: at most this many pixels each way, so at most 64 MiB of RGBA.
inline constexpr int32_t kMaxDecodedDimension = 4096;
// The largest input Decode looks at.
inline constexpr size_t kMaxInputBytes = size_t{64} << 20;
// The largest picture EncodePng writes each way: the largest texture.
inline constexpr int32_t kMaxEncodedDimension = 8192;

// Decodes a PNG or JPEG picture to 8-bit RGBA (16-bit pictures straight to 8 bits). The input size,
// its kind and the pixel size in its header are checked before any pixel is decoded; on any failure
// answers none and, when reason is given, writes why into it.
std::optional<ImageData> Decode(std::span<const uint8_t> bytes, std::string* reason = nullptr);
// The picture as PNG bytes; empty for an image whose size does not match its pixels or lies outside
// 1 to kMaxEncodedDimension.
std::vector<uint8_t> EncodePng(const ImageData& image);

}  // namespace Engine::Images
