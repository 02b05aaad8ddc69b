/*
 * Covers axis-aligned boxes: growing them, point and box queries, ray hits and the text form.
 * Faces count as part of the box in the queries, so touching is enough to intersect.
 */
#include "engine/maths/Bounds.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Bounds takes the full size, while the tests think in half sizes, hence the doubling.
Bounds Box(Vector3 center, Vector3 extents) { return Bounds(center, extents * 2.0f); }

TEST(Bounds, EncapsulateGrowsByTheCorners) {
  Bounds a = Box({1, 2, 3}, {1, 1, 1});
  Bounds self = a;
  self.Encapsulate(a);
  EXPECT_EQ(a, self);
  Bounds grown = a;
  // Along x the boxes span 0 to 2 and 3 to 5, so the union spans 0 to 5, with center and extent
  // 2.5.
  grown.Encapsulate(Box({4, 2, 3}, {1, 1, 1}));
  EXPECT_EQ(Vector3(2.5f, 2, 3), grown.center());
  EXPECT_EQ(Vector3(2.5f, 1, 1), grown.extents());
  Bounds point = Box({0, 0, 0}, {0, 0, 0});
  point.Encapsulate(Vector3(2, -2, 0));
  EXPECT_EQ(Vector3(0, -2, 0), point.min());
  EXPECT_EQ(Vector3(2, 0, 0), point.max());
  // The amount is added to the whole size, not to each side: (2, 2, 0) becomes (4, 4, 2).
  point.Expand(2);
  EXPECT_EQ(Vector3(4, 4, 2), point.size());
}

TEST(Bounds, QueriesIncludeTheFaces) {
  Bounds b = Box({0, 0, 0}, {1, 2, 3});
  EXPECT_TRUE(b.Contains({1, 2, 3}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // The boxes share the face x = 1. Moving the other by 0.1 opens a gap.
  EXPECT_TRUE(b.Intersects(Box({2, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(b.Intersects(Box({2.1f, 0, 0}, {1, 1, 1})));
  EXPECT_EQ(Vector3(1, 0.5f, -3), b.ClosestPoint({5, 0.5f, -9}));
  // The offset from the closest point is (4, 0, -6), and its squares add up to 52.
  EXPECT_FLOAT_EQ(16 + 36, b.SqrDistance({5, 0.5f, -9}));
  EXPECT_FLOAT_EQ(0, b.SqrDistance({0.5f, 0.5f, 0.5f}));
}

TEST(Bounds, IntersectRay) {
  Bounds b = Box({0, 0, 10}, {1, 1, 1});
  // Starts at a value that no hit gives, so the next check shows it was written.
  float distance = -1;
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
  // The near face is at z = 10 - 1 = 9. The next ray points away from the box and must not hit it
  // backwards.
  EXPECT_FLOAT_EQ(9, distance);
  EXPECT_FALSE(b.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), distance));
  EXPECT_FALSE(b.IntersectRay(Ray({2, 0, 0}, {0, 0, 1})));  // parallel, outside the slab
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), distance));
  EXPECT_FLOAT_EQ(0, distance);  // starts inside
}

TEST(Bounds, Text) {
  EXPECT_EQ("Center: (1.00, 2.00, 3.00), Extents: (0.50, 0.50, 0.50)", Bounds({1, 2, 3}, {1, 1, 1}).ToString());
}

}  // namespace
}  // namespace Engine
