/*
 * Converts between PNG or JPEG bytes and RGBA pixels with stb, four bytes a pixel. Decode checks
 * the cheap facts first, namely length, signature and header size, and only then unpacks the
 * pixels. Failures are return values: no image and a reason from Decode, an empty vector from
 * EncodePng.
 */
#include "engine/images/Image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Engine::Images {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Lets callers return the failure in one statement; the reason may be null when nobody wants the
// text.
std::nullopt_t Fail(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
  return std::nullopt;
}

bool SizeIsValid(int32_t width, int32_t height) {
  return width >= 1 && height >= 1 && width <= kMaxDimension && height <= kMaxDimension;
}

}  // namespace

std::optional<ImageData> Decode(std::span<const uint8_t> bytes, std::string* reason) {
  // This limit also ensures that the length fits the int that stb takes.
  if (bytes.size() > kMaxInputBytes) return Fail(reason, "The picture data is larger than 64 MiB.");
  if (!StartsWith(bytes, kPngSignature) && !StartsWith(bytes, kJpegSignature))
    return Fail(reason, "The data is not a PNG or JPEG picture.");
  int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the header, so a small file claiming huge dimensions is turned down before memory
  // for its pixels is allocated.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
    return Fail(reason, std::string("The picture header cannot be read: ") + stbi_failure_reason() + ".");
  if (!SizeIsValid(width, height))
    return Fail(reason, "The picture is " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels, outside 1 to 8192 each way.");
  // The 4 asks for RGBA whatever the file's own channel count. The unique_ptr frees the pixels
  // with stb's function even if the copy below throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) return Fail(reason, std::string("The picture cannot be decoded: ") + stbi_failure_reason() + ".");
  ImageData image{width, height, {}};
  // A 2 x 3 picture gives 24 bytes.
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
  return image;
}

std::vector<uint8_t> EncodePng(const ImageData& image) {
  // The writer trusts the dimensions it is given, so a buffer of another size would make it read
  // out of bounds or drop pixels.
  if (!SizeIsValid(image.width, image.height) ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return {};
  std::vector<uint8_t> out;
  // Captures nothing, as stb takes a plain function pointer; the vector comes in through the
  // context. It appends, so output may arrive in several pieces.
  auto append = [](void* context, void* data, int size) {
    auto* target = static_cast<std::vector<uint8_t>*>(context);
    auto* begin = static_cast<const uint8_t*>(data);
    target->insert(target->end(), begin, begin + size);
  };
  // The last argument is the row stride in bytes, with no padding between rows.
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return {};
  return out;
}

}  // namespace Engine::Images
