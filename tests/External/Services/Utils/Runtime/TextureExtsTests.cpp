/*
 * Crops test pictures to the part that differs from their background and compares the result with
 * the source. ClipTransparentPixels answers with the input pointer when there is nothing to crop
 * or the crop would not fit, with a new texture when it crops, and with null for a null or
 * destroyed input. ClipTo2 is also called directly, with rectangles that touch or cross the edge.
 */
#include "External/Services/Utils/Runtime/TextureExts.hpp"

#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Color;
using Engine::Texture2D;

class TextureExtsTest : public Engine::Testing::WorldTest {
 protected:
  // A texture of the background colour with the square [from, to] of another colour.
  static Texture2D* Picture(int32_t size, int32_t from, int32_t to) {
    Texture2D* tex = Texture2D::New(size, size);
    tex->SetPixels(std::vector<Color>(static_cast<size_t>(size) * size, Color(1, 1, 1, 0)));
    // Red holds x and blue holds y, so a shifted or mirrored crop shows up when single pixels are
    // compared.
    for (int32_t x = from; x <= to; ++x)
      for (int32_t y = from; y <= to; ++y) tex->SetPixel(x, y, Color(x / 255.0f, 0.5f, y / 255.0f, 1));
    return tex;
  }
};

TEST_F(TextureExtsTest, AUniformTextureAnswersTheInput) {
  // The range from 0 to -1 is empty, so only the background is drawn.
  Texture2D* tex = Picture(40, 0, -1);
  EXPECT_EQ(Exts::TextureExts::ClipTransparentPixels(tex), tex);
}

TEST_F(TextureExtsTest, ACropPassingTheEdgeAnswersTheInputWithoutReadingOutsideIt) {
  Texture2D* tex = Picture(95, 50, 90);  // samples 50 … 90 differ: origin 40, size 60, far side 100
  EXPECT_EQ(Exts::TextureExts::ClipTransparentPixels(tex), tex);
}

TEST_F(TextureExtsTest, AFramedPictureIsCroppedToTheSampledBoxPlusMargins) {
  Texture2D* tex = Picture(100, 30, 65);  // samples 30 … 60 differ: origin 20, size 50
  Texture2D* clipped = Exts::TextureExts::ClipTransparentPixels(tex);
  ASSERT_NE(clipped, tex);
  ASSERT_NE(clipped, nullptr);
  EXPECT_EQ(clipped->width(), 50);
  EXPECT_EQ(clipped->height(), 50);
  EXPECT_EQ(clipped->format(), tex->format());
  EXPECT_EQ(clipped->mipmapCount(), 1);
  EXPECT_EQ(clipped->appliedCount(), 1);
  // Crop pixel 10 is source pixel 20 + 10 = 30, the corner of the square. Crop pixel 49 is source
  // pixel 69, already background, since the square ends at 65.
  EXPECT_EQ(clipped->GetPixel(10, 10), tex->GetPixel(30, 30));
  EXPECT_EQ(clipped->GetPixel(49, 49), tex->GetPixel(69, 69));
}

TEST_F(TextureExtsTest, NullAndDestroyedTexturesAnswerNull) {
  EXPECT_EQ(Exts::TextureExts::ClipTransparentPixels(nullptr), nullptr);
  Texture2D* tex = Picture(30, 10, 20);
  Engine::Object::DestroyImmediate(tex);
  // The pointer still holds the old address, so a plain comparison with nullptr would not catch
  // this case.
  EXPECT_EQ(Exts::TextureExts::ClipTransparentPixels(tex), nullptr);
}

TEST_F(TextureExtsTest, ClipToRefusesARectangleOutsideTheTexture) {
  Texture2D* tex = Picture(20, 0, -1);
  // 10 + 11 = 21 crosses the width of 20, while 10 + 10 = 20 further down just fits.
  EXPECT_EQ(Exts::TextureExts::ClipTo2(*tex, 10, 10, 11, 5), nullptr);
  EXPECT_EQ(Exts::TextureExts::ClipTo2(*tex, -1, 0, 5, 5), nullptr);
  EXPECT_NE(Exts::TextureExts::ClipTo2(*tex, 10, 10, 10, 10), nullptr);
}

TEST_F(TextureExtsTest, TheCompressionCheckAlwaysPassesAndTheDictionariesStartEmpty) {
  // Starts away from 0 so that the reset made by the call can be seen.
  float size = 7;
  EXPECT_TRUE(Exts::TextureExts::CheckIfTextureGetsCompressedCorrectly(nullptr, true, size, true).isNone());
  EXPECT_EQ(size, 0);
  EXPECT_EQ(Exts::TextureExts::generatedTexturesForObjectsAtAssetPaths().Count(), 0);
  EXPECT_EQ(Exts::TextureExts::generatedTexturesForSceneObjects().Count(), 0);
}

}  // namespace
