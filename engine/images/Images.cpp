/*
 * Picks a decoder by the first bytes of the input and writes pictures back out as PNG through
 * stb_image_write. Decode gives the decoders a string of its own for the reason, and Fail copies
 * it out only when the caller asked for one. Both directions check sizes before a library touches
 * the pixels.
 */
#include "engine/images/Images.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <array>

#include "engine/images/JpegDecoding.hpp"
#include "engine/images/PngDecoding.hpp"

namespace Engine::Images {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
  // The size is tested first, because std::equal reads N bytes from the input whatever its length.
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Returning nullopt_t lets a caller set the reason and leave in one return statement.
std::nullopt_t Fail(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<ImageData> Decode(std::span<const uint8_t> bytes, std::string* reason) {
  if (bytes.size() > kMaxInputBytes) return Fail(reason, "The picture data is larger than 64 MiB.");
  std::string why;
  std::optional<ImageData> image;
  if (StartsWith(bytes, kPngSignature))
    image = detail::DecodePng(bytes, why);
  else if (StartsWith(bytes, kJpegSignature))
    image = detail::DecodeJpeg(bytes, why);
  else
    why = "The data is not a PNG or JPEG picture.";
  if (!image) return Fail(reason, std::move(why));
  return image;
}

std::vector<uint8_t> EncodePng(const ImageData& image) {
  // The first factor is cast to size_t, so the whole product is taken in that type; 2 x 3 pixels
  // need 24 bytes.
  if (image.width < 1 || image.height < 1 || image.width > kMaxEncodedDimension ||
      image.height > kMaxEncodedDimension ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return {};
  std::vector<uint8_t> out;
  // A lambda without captures converts to the C callback type, so the vector travels through
  // context.
  auto append = [](void* context, void* data, int size) {
    auto* target = static_cast<std::vector<uint8_t>*>(context);
    auto* begin = static_cast<const uint8_t*>(data);
    target->insert(target->end(), begin, begin + size);
  };
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return {};
  return out;
}

}  // namespace Engine::Images
