#include "engine/drawing/Rasteriser.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/drawing/PixelOps.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine::Render {
namespace {

// A snapshot of width × height with one untextured item made of the given triangles (in pixels).
RenderSnapshot OneItem(int32_t width, int32_t height, const std::vector<Vector2>& corners, Color color) {
  RenderSnapshot snapshot;
  snapshot.width = width;
  snapshot.height = height;
  snapshot.viewport = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  DrawItem item;
  item.indexCount = static_cast<uint32_t>(corners.size());
  for (const Vector2& corner : corners) {
    snapshot.indices.push_back(static_cast<uint32_t>(snapshot.vertices.size()));
    snapshot.vertices.push_back({corner, color, {}});
  }
  snapshot.items.push_back(item);
  return snapshot;
}

TEST(Rasteriser, TheFastBilinearReadGivesTheBytesOfTheWrappingOne) {
  std::mt19937 random(7);
  std::vector<Color32> texels(16 * 8);
  for (Color32& texel : texels)
    texel = Color32(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                    static_cast<uint8_t>(random()));
  Sampler sampler{texels.data(), 16, 8, TextureWrapMode::Repeat};
  for (int32_t i = 0; i < 10000; ++i) {
    // Points whose four texels lie inside: x in [0.5, 15.5), y in [0.5, 7.5) texels.
    int64_t u = 32768 + static_cast<int64_t>(random() % (15 * 65536)),
            v = 32768 + static_cast<int64_t>(random() % (7 * 65536));
    ASSERT_EQ(sampler.Bilinear<true>(u, v), sampler.Bilinear<false>(u, v)) << u << ", " << v;
  }
}

TEST(Rasteriser, FillsOfAnyLengthStoreExactlyTheirPixels) {
  const Color32 before(1, 2, 3, 4), colour(200, 100, 50, 255);
  for (int32_t count = 0; count <= 40; ++count) {
    std::vector<Color32> pixels(48, before);
    Fill(pixels.data() + 3, count, Pack(colour));
    for (int32_t i = 0; i < 48; ++i)
      ASSERT_EQ(pixels[static_cast<size_t>(i)], i >= 3 && i < 3 + count ? colour : before)
          << "pixel " << i << " of a fill of " << count;
  }
}

TEST(Rasteriser, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  // A quad cut along a diagonal that passes through pixel centres, in half-transparent white over black.
  RenderSnapshot quad = OneItem(8, 8, {{0, 0}, {0, 8}, {8, 8}, {8, 8}, {8, 0}, {0, 0}}, {1, 1, 1, 0.5f});
  std::vector<Color32> pixels(64, Color32(0, 0, 0, 255));
  Rasterise(quad, pixels);
  for (const Color32& p : pixels) ASSERT_EQ(p, Color32(128, 128, 128, 255)) << "a pixel blended twice or not at all";
}

TEST(Rasteriser, StraightAlphaOverAClearPixelKeepsTheColour) {
  RenderSnapshot square = OneItem(2, 2, {{0, 0}, {0, 2}, {2, 2}, {2, 2}, {2, 0}, {0, 0}}, {1, 0, 0, 0.5f});
  std::vector<Color32> pixels(4);
  Rasterise(square, pixels);
  EXPECT_EQ(pixels[0], Color32(255, 0, 0, 128));
  Rasterise(square, pixels);
  EXPECT_EQ(pixels[0], Color32(255, 0, 0, 192)) << "a second layer: alpha 0.5 + 0.5 × 0.5";
}

TEST(Rasteriser, HugeAndBrokenTrianglesAreDrawnOrSkippedWithoutHanging) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  RenderSnapshot huge =
      OneItem(4, 4, {{-1e30f, -1e30f}, {1e30f, -1e30f}, {0, 1e30f}, {0, 0}, {nan, 1}, {2, 2}}, {0, 1, 0, 1});
  std::vector<Color32> pixels(16);
  Rasterise(huge, pixels);
  for (const Color32& p : pixels) EXPECT_EQ(p, Color32(0, 255, 0, 255));
  std::vector<Color32> wrongSize(15);
  Rasterise(huge, wrongSize);
  EXPECT_EQ(wrongSize[0], Color32()) << "pixels of the wrong size draw nothing";
}

// A bilinear picture of 16 × 16 texels (exact in texture coordinates) in blocks of three by three from clear,
// half-transparent and opaque colours, a few single texels among them: cells of one colour, of rows of one colour and
// mixed.
Texture2D* BlockPicture(TextureWrapMode wrap) {
  const Color32 colours[] = {
      {0, 0, 0, 0}, {250, 40, 30, 255}, {20, 90, 240, 128}, {240, 240, 10, 255}, {30, 200, 90, 40}};
  std::mt19937 random(11);
  std::vector<Color32> texels;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x)
      texels.push_back(random() % 9 == 0 ? colours[random() % 5] : colours[(x / 3 * 7 + y / 3 * 3) % 5]);
  Texture2D* picture = Texture2D::New(16, 16);
  picture->SetPixels32(texels);
  picture->Apply();
  picture->set_filterMode(FilterMode::Bilinear);
  picture->set_wrapMode(wrap);
  return picture;
}

// How a picture lies over a 64 × 48 target: texels per pixel along x and y (negative: mirrored), its
// turn, where the target's centre reads (in texels), its wrap and the tint.
struct PictureLie {
  double texelsPerPixelX, texelsPerPixelY, turn, centreU, centreV;
  TextureWrapMode wrap;
  Color tint;
};

// One triangle far over the target with the picture laid as given; farTint at the third corner.
RenderSnapshot LaidPicture(const PictureLie& lie, const Texture2D* picture, Color farTint) {
  const Vector2 corners[] = {{-1000, -1000}, {3000, -1000}, {-1000, 3000}};
  RenderSnapshot snapshot = OneItem(64, 48, {corners[0], corners[1], corners[2]}, lie.tint);
  snapshot.vertices[2].color = farTint;
  double c = std::cos(lie.turn), s = std::sin(lie.turn);
  for (DrawVertex& vertex : snapshot.vertices) {
    double x = vertex.position.x - 32.0, y = vertex.position.y - 24.0;
    double u = lie.centreU + (c * x - s * y) * lie.texelsPerPixelX,
           v = lie.centreV + (s * x + c * y) * lie.texelsPerPixelY;
    vertex.uv = Vector2(static_cast<float>(u / picture->width()), static_cast<float>(v / picture->height()));
  }
  snapshot.items[0].texture = picture;
  snapshot.items[0].filterMode = FilterMode::Bilinear;
  snapshot.items[0].wrapMode = lie.wrap;
  return snapshot;
}

class RasteriserPictureTest : public Testing::WorldTest {};

TEST_F(RasteriserPictureTest, ReadsByRunsOfOneCellGiveTheBytesOfReadsPixelByPixel) {
  // A tint that varies (a far corner a step darker, rounding back to the tint over the target) is
  // drawn pixel by pixel; a flat one by runs of pixels that read one cell. Both give the same bytes.
  Color white = Color::white, grey(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1);
  const PictureLie lies[] = {
      {1 / 7.3, 1 / 7.3, 0, 7.5, 6, TextureWrapMode::Clamp, white},       // magnified, rows stay
      {-1 / 2.6, 1 / 2.6, 0, 7.5, 6, TextureWrapMode::Repeat, white},     // mirrored across
      {1 / 3.1, -1 / 3.1, 0, 7.5, 6, TextureWrapMode::Clamp, grey},       // mirrored upwards, tinted
      {1 / 5.0, 1 / 5.0, 0.3, 7.5, 6, TextureWrapMode::Clamp, white},     // turned: v moves along a row
      {1 / 0.7, 1 / 0.7, 0, 7.5, 6, TextureWrapMode::Repeat, grey},       // shrunk
      {1 / 11.0, 1 / 9.0, 0, 1.5, 11.5, TextureWrapMode::Mirror, white},  // reads beyond the edges
      {1 / 8.0, 1 / 8.0, 0, 0.4375, 1.0, TextureWrapMode::Clamp, grey},   // cell borders on pixel centres
      {1 / 3.0, 1 / 3.0, 0, 8, 6, TextureWrapMode::Repeat, white},        // rows stay, beyond both edges
      {1 / 1.6, 1 / 1.6, 0, 8, 8, TextureWrapMode::Clamp, grey},          // rows stay, clamped at both edges
  };
  for (const PictureLie& lie : lies) {
    Texture2D* picture = BlockPicture(lie.wrap);
    Color darker(lie.tint.r - 1 / 255.0f, lie.tint.g - 1 / 255.0f, lie.tint.b - 1 / 255.0f, 1);
    std::vector<Color32> byRuns(64 * 48, Color32(90, 60, 30, 255)), byPixels = byRuns;
    Rasterise(LaidPicture(lie, picture, lie.tint), byRuns);
    Rasterise(LaidPicture(lie, picture, darker), byPixels);
    for (size_t i = 0; i < byRuns.size(); ++i)
      ASSERT_EQ(byRuns[i], byPixels[i]) << "pixel " << i % 64 << ", " << i / 64 << " of the lie with "
                                        << lie.texelsPerPixelX << " texels a pixel, turn " << lie.turn;
  }
}

// A pile of overlapping quads: opaque and see-through, untextured, magnified, shrunk and mirrored
// pictures read bilinear and nearest, some tinted, some drawing no colour, over a target of several
// tiles. Drawn whole (where later opaque quads hide what earlier ones drew) and item
// by item onto the same pixels (where nothing is hidden), they give the same bytes.
TEST_F(RasteriserPictureTest, PixelsHiddenByLaterOpaqueQuadsAreDrawnAsIfNotHidden) {
  std::mt19937 random(5);
  Texture2D* blocks = BlockPicture(TextureWrapMode::Clamp);
  std::vector<Color32> ringTexels;  // an opaque ring with a clear middle and corners, a faint band across
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f, d2 = dx * dx + dy * dy;
      ringTexels.push_back(d2 > 64 || d2 < 9 ? Color32(0, 0, 0, 0)
                           : y == 11         ? Color32(200, 30, 30, 200)
                                     : Color32(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 90, 255));
    }
  Texture2D* ring = Texture2D::New(16, 16);
  ring->SetPixels32(ringTexels);
  ring->Apply();
  RenderSnapshot pile;
  pile.width = 96;
  pile.height = 72;
  pile.viewport = Rect(2, 3, 90, 66);  // the clear and the quads within
  pile.clearColor = true;
  pile.background = Color(0.2f, 0.4f, 0.6f, 1);
  const Color tints[] = {Color::white, Color::white, {0.5f, 0.8f, 1, 1}, {1, 1, 1, 0.6f}};
  for (uint32_t i = 0; i < 60; ++i) {
    float x = static_cast<float>(random() % 90) - 8, y = static_cast<float>(random() % 70) - 8;
    float w = 4 + static_cast<float>(random() % 40), h = 4 + static_cast<float>(random() % 40);
    bool mirrored = random() % 3 == 0;
    float u0 = mirrored ? 1 : 0, u1 = mirrored ? 0 : 1;
    Color tint = tints[random() % 4];
    DrawItem item;
    item.firstIndex = static_cast<uint32_t>(pile.indices.size());
    item.indexCount = 6;
    int kind = static_cast<int>(random() % 5);
    item.texture = kind == 0 ? nullptr : kind < 3 ? ring : blocks;
    item.filterMode = kind == 4 ? FilterMode::Point : FilterMode::Bilinear;
    item.colorWrite = i % 7 != 3;  // one that draws no colour hides nothing
    auto base = static_cast<uint32_t>(pile.vertices.size());
    pile.vertices.push_back({{x, y}, tint, {u0, 0}});
    pile.vertices.push_back({{x, y + h}, tint, {u0, 1}});
    pile.vertices.push_back({{x + w, y + h}, tint, {u1, 1}});
    pile.vertices.push_back({{x + w, y}, tint, {u1, 0}});
    for (uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) pile.indices.push_back(base + corner);
    pile.items.push_back(item);
  }
  std::vector<Color32> whole(96 * 72, Color32(40, 50, 60, 255)), byItems = whole;
  Rasterise(pile, whole);
  RenderSnapshot one = pile;
  one.items.clear();
  Rasterise(one, byItems);
  one.clearColor = false;
  for (const DrawItem& item : pile.items) {
    one.items = {item};
    Rasterise(one, byItems);
  }
  for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], byItems[i]) << "pixel " << i % 96 << ", " << i / 96;
}

}  // namespace
}  // namespace Engine::Render
