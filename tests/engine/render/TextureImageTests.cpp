/*
 * Checks that a Texture2D survives being encoded as PNG and loaded again, and what LoadImage does
 * to the texture it is called on. Success replaces size and pixels and counts as one apply;
 * failure leaves the texture as it was.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using TextureImageTest = Testing::WorldTest;

TEST_F(TextureImageTest, EncodeThenLoadKeepsPixelsAndOrientation) {
  Texture2D source(3, 2);
  // Two opposite corners are marked, so a flipped row or column order would show up in the
  // comparison.
  source.SetPixel(0, 0, Color(1, 0, 0, 1));  // bottom left
  source.SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // top right
  std::vector<uint8_t> png = source.EncodeToPNG();
  ASSERT_FALSE(png.empty());

  // Size and format differ from the source on purpose: loading takes the picture's size but keeps
  // the target's format. The half-transparent pixel still compares equal, so RGB24 doesn't strip
  // the stored alpha.
  Texture2D target(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(target.LoadImage(png));
  EXPECT_EQ(target.width(), 3);
  EXPECT_EQ(target.height(), 2);
  EXPECT_EQ(target.format(), TextureFormat::RGB24);
  EXPECT_EQ(target.pixels(), source.pixels());
  EXPECT_EQ(target.appliedCount(), 1);
  EXPECT_TRUE(target.isReadable());
}

TEST_F(TextureImageTest, LoadImageFailsAndKeepsTheTextureForBytesThatAreNoPicture) {
  Texture2D texture(2, 2);
  texture.SetPixel(1, 1, Color(0, 1, 0, 1));
  std::vector<Color32> before = texture.pixels();
  std::vector<uint8_t> junk{'n', 'o', 'p', 'e'};
  EXPECT_FALSE(texture.LoadImage(junk));
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.pixels(), before);
  EXPECT_EQ(texture.appliedCount(), 0);
}

TEST_F(TextureImageTest, MarkNonReadableDropsTheReadableCopy) {
  Texture2D source(2, 2);
  Texture2D target(1, 1);
  // The second argument gives up the readable copy once the picture is loaded. Encoding needs that
  // copy, so it then logs an error and returns no bytes.
  ASSERT_TRUE(target.LoadImage(source.EncodeToPNG(), true));
  EXPECT_FALSE(target.isReadable());
  ExpectConsoleError("is not readable");
  EXPECT_TRUE(target.EncodeToPNG().empty());
}

}  // namespace
}  // namespace Engine
