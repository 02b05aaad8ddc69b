/*
 * Checks decoding and encoding of pictures in memory: PNG must survive a round trip exactly, JPEG
 * closely, and bad input must give no image plus a readable reason. Most inputs are made with
 * stb's writer directly, so the decoder is also tried on data that EncodePng did not produce.
 */
#include "engine/images/Image.hpp"

#include <stb_image_write.h>

#include <gtest/gtest.h>

namespace Engine::Images {
namespace {

// stb hands its output over in pieces, so the callback appends each one to the vector passed as
// context. The PNG writer also needs the row stride, width * 4 bytes.
std::vector<uint8_t> Encode(int width, int height, bool jpeg) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  std::vector<uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* target = static_cast<std::vector<uint8_t>*>(context);
    target->insert(target->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (jpeg)
    stbi_write_jpg_to_func(append, &out, width, height, 4, pixels.data(), 90);
  else
    stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
  ImageData image{3, 2, {}};
  // 3 * 2 pixels of 4 bytes make 24 values, 0 to 230 in steps of 10, so swapped channels or rows
  // would show, as would altered alpha.
  for (int i = 0; i < 24; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 10));
  std::vector<uint8_t> png = EncodePng(image);
  ASSERT_FALSE(png.empty());
  std::optional<ImageData> decoded = Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(Image, DecodesJpeg) {
  std::optional<ImageData> decoded = Decode(Encode(16, 8, true));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  EXPECT_EQ(decoded->rgba.size(), 16u * 8 * 4);
  // JPEG is lossy, so the grey of 200 may come back slightly off.
  EXPECT_NEAR(decoded->rgba[0], 200, 3);
  EXPECT_EQ(decoded->rgba[3], 255);  // JPEG has no alpha
}

TEST(Image, FailuresGiveNoneWithAReason) {
  std::vector<uint8_t> truncated = Encode(8, 8, false);
  truncated.resize(truncated.size() / 2);
  std::vector<uint8_t> huge(kMaxInputBytes + 1, 0);
  // The first 8 bytes of a PNG are its signature. With them the oversized buffer looks like a PNG,
  // and the refusal has to come from its size, one byte above the limit.
  std::copy_n(truncated.begin(), 8, huge.begin());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases{
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
      {"empty", {}, "not a PNG or JPEG"},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG or JPEG"},
      {"too wide", Encode(8193, 1, false), "8193 x 1"},
      {"too tall", Encode(1, 8193, false), "1 x 8193"},
      {"too large", huge, "64 MiB"},
      {"truncated", truncated, "cannot be decoded"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(Decode(c.bytes, &reason)) << c.name;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
  }
}

TEST(Image, EncodeRefusesAMalformedImage) {
  // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes, so 15 would make the encoder read past the end.
  EXPECT_TRUE(EncodePng(ImageData{2, 2, std::vector<uint8_t>(15)}).empty());
  EXPECT_TRUE(EncodePng(ImageData{0, 0, {}}).empty());
}

}  // namespace
}  // namespace Engine::Images
