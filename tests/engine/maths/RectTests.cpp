/*
 * Checks rectangles stored as a corner with a width and height, either of which may be negative.
 * The setter test applies its changes in sequence to one rectangle, so each expected value builds
 * on the one before.
 */
#include "engine/maths/Rect.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
  Rect r{0, 0, 2, 1};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true}, {{1, 0.5f}, true}, {{2, 0.5f}, false},
                        {{1, 1}, false}, {{-0.01f, 0.5f}, false}, {{1.99f, 0.99f}, true}};
  for (const auto& c : cases) EXPECT_EQ(c.inside, r.Contains(c.point)) << c.point.ToString();
  Rect inverted{2, 1, -2, -1};
  // A negative size contains nothing unless the second argument allows it; then this one covers x
  // from 0 to 2.
  EXPECT_FALSE(inverted.Contains(Vector2(1, 0.5f)));
  EXPECT_TRUE(inverted.Contains(Vector2(1, 0.5f), true));
  EXPECT_TRUE(r.Contains(Vector3(1, 0.5f, 99)));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
  Rect r{1, 2, 3, 4};
  r.set_xMin(0);
  // The right edge stays at 1 + 3 = 4, so the width grows to 4.
  EXPECT_EQ(Rect(0, 2, 4, 4), r);
  r.set_yMax(10);
  EXPECT_EQ(Rect(0, 2, 4, 8), r);
  // Centring moves the corner by half the size, to (-2, -4), and keeps the size.
  r.set_center({0, 0});
  EXPECT_EQ(Rect(-2, -4, 4, 8), r);
  EXPECT_EQ(Rect(1, 2, 2, 2), Rect::MinMaxRect(1, 2, 3, 4));
  EXPECT_EQ(Vector2(2, 3), Rect::MinMaxRect(1, 2, 3, 4).center());
}

TEST(Rect, OverlapsAndNormalisedPoints) {
  Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching edges do not overlap
  EXPECT_TRUE(r.Overlaps({15, 5, -10, 2}, true));
  // Fractions are limited to 0 to 1, so 3 lands on the far edge.
  EXPECT_EQ(Vector2(2.5f, 10), Rect::NormalizedToPoint(r, {0.25f, 3}));
  EXPECT_EQ(Vector2(0.25f, 0), Rect::PointToNormalized(r, {2.5f, -4}));
}

TEST(Rect, Text) {
  EXPECT_EQ("(x:0.00, y:0.00, width:1.00, height:1.00)", Rect(0, 0, 1, 1).ToString());
  EXPECT_EQ("(x:-1.5, y:2.0, width:3.0, height:0.1)", Rect(-1.5f, 2, 3, 0.125f).ToString("F1"));
}

}  // namespace
}  // namespace Engine
