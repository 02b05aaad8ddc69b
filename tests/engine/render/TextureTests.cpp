/*
 * Checks pixel access on Texture2D: single pixels, blocks, the readable flag, the shared plain
 * textures, and copying out of a render texture. Rows count from the bottom, and a block is listed
 * row by row from its bottom left. Bad coordinates and sizes throw, while access to a non-readable
 * texture logs a console error and returns a clear colour. ReadPixels takes its source from
 * RenderTexture's active texture, which its tests set first and reset at the end.
 */
#include "engine/render/Texture2D.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using TextureTest = Testing::WorldTest;

TEST_F(TextureTest, PixelsRoundTripInsideAndFailOutside) {
  Texture2D* texture = Texture2D::New(4, 2);
  EXPECT_EQ(Color(0, 0, 0, 0), texture->GetPixel(3, 1));
  texture->SetPixel(3, 1, Color::red);
  EXPECT_EQ(Color::red, texture->GetPixel(3, 1));
  // Pixel (3, 1) of a texture 4 wide is at index 1 x 4 + 3 = 7.
  EXPECT_EQ(Color::red, texture->GetPixels()[7]);

  struct Case {
    int32_t x, y;
  };
  // One step beyond the left, right, top and bottom edges of the 4 x 2 texture.
  for (Case c : {Case{-1, 0}, Case{4, 0}, Case{0, 2}, Case{0, -1}}) {
    EXPECT_THROW(texture->GetPixel(c.x, c.y), OutOfRangeError) << c.x << "," << c.y;
    EXPECT_THROW(texture->SetPixel(c.x, c.y, Color::red), OutOfRangeError) << c.x << "," << c.y;
  }
  // The block would end at column 2 + 3 = 5 of 4. The next line gives 3 colours for a 2 x 2 block,
  // which needs 4.
  EXPECT_THROW(texture->GetPixels(2, 0, 3, 1), OutOfRangeError);
  EXPECT_THROW(texture->SetPixels(0, 0, 2, 2, std::vector<Color>(3)), ArgumentError);
  EXPECT_THROW(Texture2D::New(-1, 4), ArgumentError);
  EXPECT_THROW(Texture2D::New(1, Texture::kMaxSize + 1), ArgumentError);
}

TEST_F(TextureTest, BlocksAreRowsFromTheBottomLeft) {
  Texture2D* texture = Texture2D::New(3, 3);
  // Red and green fill row 1 from column 1, blue and white the row above it.
  texture->SetPixels(1, 1, 2, 2, {Color::red, Color::green, Color::blue, Color::white});
  EXPECT_EQ(Color::green, texture->GetPixel(2, 1));
  EXPECT_EQ(Color::blue, texture->GetPixel(1, 2));
  EXPECT_EQ((std::vector<Color>{Color::blue, Color::white}), texture->GetPixels(1, 2, 2, 1));
}

TEST_F(TextureTest, ANonReadableTextureRefusesPixelAccess) {
  Texture2D* texture = Texture2D::New(2, 2);
  texture->SetPixel(0, 0, Color::red);
  // The second argument drops the readable copy, so the red set just before can't be read back.
  texture->Apply(false, true);
  EXPECT_FALSE(texture->isReadable());
  ExpectConsoleError("is not readable");
  EXPECT_EQ(Color(0, 0, 0, 0), texture->GetPixel(0, 0));
}

TEST_F(TextureTest, PlainTexturesAreMadeOncePerWorld) {
  Texture2D* white = Texture2D::whiteTexture();
  EXPECT_EQ(white, Texture2D::whiteTexture());
  // Reading (3, 3) also shows that the white texture is at least 4 x 4.
  EXPECT_EQ(Color::white, white->GetPixel(3, 3));
  EXPECT_EQ(Color::black, Texture2D::blackTexture()->GetPixel(0, 0));
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
  RenderTexture* target = RenderTexture::New(4, 4);
  target->Fill(Color32(255, 0, 0, 255));
  RenderTexture::set_active(target);
  Texture2D* photo = Texture2D::New(2, 2);
  photo->ReadPixels(Rect(1, 1, 2, 2), 0, 0);
  EXPECT_EQ(Color::red, photo->GetPixel(1, 1));
  RenderTexture::set_active(nullptr);
  EXPECT_EQ(nullptr, RenderTexture::active());
}

// The rect's numbers are floats of any size, but the copy works on whole pixels. Rects too wide,
// too far out or made of NaN must be cut to the 4 x 4 source without overflowing.
TEST_F(TextureTest, ReadPixelsCutsAHugeOrNonNumericRectToTheSource) {
  RenderTexture* target = RenderTexture::New(4, 4);
  target->Fill(Color32(255, 0, 0, 255));
  RenderTexture::set_active(target);
  ExpectConsoleError("outside the 4 x 4 source");
  // Counts the messages so far, so that each read below can be shown to add one or none.
  auto outsideErrors = [this] {
    std::vector<ConsoleEntry> entries = console().entries();
    return std::count_if(entries.begin(), entries.end(), [](const ConsoleEntry& e) {
      return e.message.find("outside the 4 x 4 source") != std::string::npos;
    });
  };
  const Color clear(0, 0, 0, 0);

  Texture2D* photo = Texture2D::New(8, 8);
  // The 4 x 4 pixels that exist land at (2, 2), filling columns and rows 2 to 5. The rest of the
  // photo stays clear.
  photo->ReadPixels(Rect(0, 0, 1e5f, 1e5f), 2, 2);
  EXPECT_EQ(Color::red, photo->GetPixel(2, 2));
  EXPECT_EQ(Color::red, photo->GetPixel(5, 5));
  EXPECT_EQ(clear, photo->GetPixel(6, 6)) << "beyond the source";
  EXPECT_EQ(clear, photo->GetPixel(1, 1));
  EXPECT_EQ(1, outsideErrors());

  Texture2D* row = Texture2D::New(8, 1);
  row->ReadPixels(Rect(0, 0, 3e9f, 1), 0, 0);  // wider than 32 bits hold: the width saturates
  EXPECT_EQ(Color::red, row->GetPixel(3, 0));
  EXPECT_EQ(clear, row->GetPixel(4, 0));
  EXPECT_EQ(2, outsideErrors());

  Texture2D* other = Texture2D::New(8, 8);
  // 2e9 + 2e9 = 4e9 is above the 32-bit limit of 2147483647. The start alone is already past the
  // source, so nothing is copied and the error is logged.
  other->ReadPixels(Rect(2e9f, 0, 2e9f, 1), 0, 0);  // its end would overflow 32 bits
  EXPECT_EQ(3, outsideErrors());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  other->ReadPixels(Rect(nan, nan, nan, nan), 0, 0);
  EXPECT_EQ(3, outsideErrors()) << "NaN reads as an empty rect at 0";
  EXPECT_EQ(clear, other->GetPixel(0, 0));
  RenderTexture::set_active(nullptr);
}

}  // namespace
}  // namespace Engine
