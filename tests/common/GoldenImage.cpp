/*
 * Checks a picture against a stored PNG, with one tolerance per channel and another for the
 * picture as a whole. The golden file is either rewritten from the picture or read and compared:
 * first that it decodes, then its size, then its pixels. An empty text means success; too many
 * differing pixels also save a difference picture, which the returned text points to.
 */
#include "tests/common/GoldenImage.hpp"

#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/files/Files.hpp"
#include "engine/images/Images.hpp"

namespace TestCommon {

using Engine::Images::ImageData;

namespace {

constexpr int32_t kChannelTolerance = 2;
// A 100 x 100 picture may have 10 pixels beyond the tolerance, and the eleventh fails it. Below
// 1000 pixels a single one is enough to fail.
constexpr double kPixelShareBeyond = 0.001;

// Red where the pixels differ beyond the tolerance, the golden picture dimmed elsewhere.
ImageData Difference(const ImageData& golden, const ImageData& image) {
  // Both pictures are indexed by the golden one's size, so the caller must have checked first that
  // the sizes match.
  ImageData difference{golden.width, golden.height, golden.rgba};
  for (size_t i = 0; i + 3 < difference.rgba.size(); i += 4) {
    bool beyond = false;
    // The bytes are promoted to int before the subtraction, so 1 - 3 gives -2 rather than a
    // wrapped value.
    for (size_t c = 0; c < 4; ++c) beyond |= std::abs(golden.rgba[i + c] - image.rgba[i + c]) > kChannelTolerance;
    uint8_t* p = &difference.rgba[i];
    if (beyond) {
      p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
    } else {
      p[0] = static_cast<uint8_t>(p[0] / 4), p[1] = static_cast<uint8_t>(p[1] / 4),
      p[2] = static_cast<uint8_t>(p[2] / 4), p[3] = 255;
    }
  }
  return difference;
}

std::string Pixel(const ImageData& image, size_t index) {
  std::ostringstream text;
  text << "(" << int(image.rgba[index]) << ", " << int(image.rgba[index + 1]) << ", " << int(image.rgba[index + 2])
       << ", " << int(image.rgba[index + 3]) << ")";
  return text.str();
}

}  // namespace

std::string CompareWithGolden(const ImageData& image, const std::string& name, const GoldenFolders& folders) {
  std::string path = folders.golden + "/" + name + ".png";
  const char* update = std::getenv("GOLDEN_UPDATE");
  if (update && std::string(update) == "1") {
    Engine::Files::WriteAllBytes(path, Engine::Images::EncodePng(image));
    return {};
  }
  std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(path);
  std::optional<ImageData> golden = bytes ? Engine::Images::Decode(*bytes) : std::nullopt;
  if (!golden) return path + " is missing or unreadable; run with GOLDEN_UPDATE=1 to write it";
  if (golden->width != image.width || golden->height != image.height)
    return name + ": the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
           ", the golden one " + std::to_string(golden->width) + " x " + std::to_string(golden->height);
  size_t beyond = 0, first = 0;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    bool off = false;
    for (size_t c = 0; c < 4; ++c) off |= std::abs(golden->rgba[i + c] - image.rgba[i + c]) > kChannelTolerance;
    // Counts each pixel that is off, but keeps the byte index of the earliest one only.
    if (off && beyond++ == 0) first = i;
  }
  auto pixels = static_cast<double>(image.rgba.size() / 4);
  if (beyond == 0 || static_cast<double>(beyond) <= pixels * kPixelShareBeyond) return {};
  std::string differencePath = folders.difference + "/" + name + "-difference.png";
  Engine::Files::WriteAllBytes(differencePath, Engine::Images::EncodePng(Difference(*golden, image)));
  // first counts bytes, four to a pixel: at width 100, byte 1000 is pixel 250, so x is 50 and y is
  // 2.
  auto x = static_cast<int32_t>((first / 4) % static_cast<size_t>(image.width));
  auto y = static_cast<int32_t>((first / 4) / static_cast<size_t>(image.width));
  std::ostringstream text;
  text << name << ": " << beyond << " pixels differ beyond " << kChannelTolerance << "/255, the first at (" << x << ", "
       << y << ") from the top left: " << Pixel(image, first) << " instead of " << Pixel(*golden, first)
       << "; the difference is in " << differencePath
       << " (GOLDEN_UPDATE=1 rewrites the golden picture once the change is intended)";
  return text.str();
}

}  // namespace TestCommon
