/*
 * Converts pictures between encoded bytes, rows of RGBA bytes and the texture's own pixels. The
 * byte overload of LoadImage decodes and passes the result to the ImageData overload, which checks
 * it, resizes the texture and applies the pixels; EncodeToPNG goes the other way. Both directions
 * reverse the rows, so a picture that is loaded and encoded again stays upright.
 */
#include "engine/console/Console.hpp"
#include "engine/images/Image.hpp"
#include "engine/render/Texture2D.hpp"

namespace Engine {

// Pictures are stored top row first; a texture keeps its bottom row first.
bool Texture2D::LoadImage(const Images::ImageData& image, bool markNonReadable) {
  // The sides are widened to size_t before the product, and a 2 by 3 picture must bring exactly 24
  // bytes. A refused picture leaves the texture as it was.
  if (image.width < 1 || image.height < 1 || image.width > kMaxSize || image.height > kMaxSize ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return false;
  Reinitialize(image.width, image.height, format_, mipmapCount_ > 1);
  for (int32_t y = 0; y < image.height; ++y) {
    // With a height of 3, y = 0 reads picture row 2, the lowest one.
    const uint8_t* row = image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * image.width * 4;
    for (int32_t x = 0; x < image.width; ++x, row += 4) pixels_[IndexOf(x, y)] = Color32(row[0], row[1], row[2], row[3]);
  }
  readable_ = true;
  Apply(true, markNonReadable);
  return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
  std::string reason;
  std::optional<Images::ImageData> image = Images::Decode(bytes, &reason);
  if (!image) {
    Console::Warning("Texture '" + name() + "' cannot load the picture: " + reason);
    return false;
  }
  return LoadImage(*image, markNonReadable);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  if (!Readable() || width() == 0 || height() == 0) return {};
  Images::ImageData image{width(), height(), {}};
  image.rgba.reserve(pixels_.size() * 4);
  for (int32_t y = height() - 1; y >= 0; --y)
    for (int32_t x = 0; x < width(); ++x) {
      const Color32& p = pixels_[IndexOf(x, y)];
      image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, p.a});
    }
  return Images::EncodePng(image);
}

}  // namespace Engine
