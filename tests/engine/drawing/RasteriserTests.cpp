#include "engine/drawing/Rasteriser.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "engine/drawing/PixelOps.hpp"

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

}  // namespace
}  // namespace Engine::Render
