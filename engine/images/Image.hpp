#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/images/ImageData.hpp"

// PNG and JPEG decoding and PNG encoding. Pure functions, safe on any thread.
namespace Engine::Images {

inline constexpr int32_t kMaxDimension = 8192;
inline constexpr size_t kMaxInputBytes = size_t{64} << 20;

// Decodes a PNG or JPEG picture. The input is checked before decoding (its kind, at most
// kMaxInputBytes, at most kMaxDimension pixels each way); on any failure answers none and, when
// reason is given, writes why into it.
std::optional<ImageData> Decode(std::span<const uint8_t> bytes, std::string* reason = nullptr);
// The picture as PNG bytes; empty for an image whose size does not match its pixels or lies outside
// 1 to kMaxDimension.
std::vector<uint8_t> EncodePng(const ImageData& image);

}  // namespace Engine::Images
