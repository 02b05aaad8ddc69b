/*
 * Checks 2D geometry helpers on small shapes whose answers can be worked out by hand: polygon
 * overlap and containment, point tests, distances, segment intersections and a rect built from its
 * centre. The tests share no state, only the Square helper. Much of their weight lies on the
 * limits: touching shapes overlap, and segment ends and triangle edges count as hits.
 */
#include "External/Services/Utils/Runtime/PolygonUtils.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "External/Services/Utils/Runtime/RectUtils.hpp"
#include "External/Services/Utils/Runtime/Segments.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::Vector2;
namespace PolygonUtils = Quillon::Services::Utils::PolygonUtils;
namespace Segments = Quillon::Services::Utils::Segments;

// The corners run counter-clockwise from the lower left one, with y up, as long as each minimum is
// below its maximum.
std::vector<Vector2> Square(float minX, float minY, float maxX, float maxY) {
  return {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
}

TEST(PolygonUtils, OverlapBySeparatingAxesCountsTouchingAsOverlap) {
  const auto unit = Square(0, 0, 1, 1);
  const auto neighbour = Square(1, 0, 2, 1);
  const auto apart = Square(1.5f, 0, 2, 1);
  EXPECT_TRUE(PolygonUtils::DoPolygonsOverlap(unit, neighbour));
  EXPECT_TRUE(PolygonUtils::BoundingBoxesOverlap(unit, neighbour));
  EXPECT_TRUE(PolygonUtils::DoPolygonsOverlapOptimized(unit, neighbour));
  EXPECT_FALSE(PolygonUtils::DoPolygonsOverlap(unit, apart));
  EXPECT_FALSE(PolygonUtils::DoPolygonsOverlapOptimized(unit, apart));
  // A diamond whose box overlaps the square's but whose edge separates them.
  const std::vector<Vector2> diamond{{2.1f, 1.3f}, {2.6f, 1.8f}, {2.1f, 2.3f}, {1.6f, 1.8f}};
  // The boxes touch at x = 1.6 and share y from 1.3 to 1.6. The diamond's lower left edge lies on
  // x + y = 3.4, while the square's nearest corner only reaches 3.2, so that diagonal separates
  // them.
  const auto big = Square(0, 0, 1.6f, 1.6f);
  EXPECT_TRUE(PolygonUtils::BoundingBoxesOverlap(big, diamond));
  EXPECT_FALSE(PolygonUtils::DoPolygonsOverlap(big, diamond));
}

TEST(PolygonUtils, ProjectionsAndBoxes) {
  const auto square = Square(1, 2, 3, 5);
  // Projecting on the x axis leaves just the x coordinates, hence 1 to 3.
  auto [min, max] = PolygonUtils::ProjectPolygon(square, {1, 0});
  EXPECT_FLOAT_EQ(1, min);
  EXPECT_FLOAT_EQ(3, max);
  auto [minX, minY, maxX, maxY] = PolygonUtils::GetBoundingBox(square);
  EXPECT_EQ((std::vector<float>{1, 2, 3, 5}), (std::vector<float>{minX, minY, maxX, maxY}));
  // The perpendicular of (x, y) is (-y, x), a quarter turn counter-clockwise that keeps the
  // length.
  EXPECT_TRUE(PolygonUtils::GetPerpendicular({2, 3}).Equals({-3, 2}));
}

TEST(PolygonUtils, ContainmentWithAMargin) {
  const auto outer = Square(0, 0, 10, 10);
  const auto inner = Square(4, 4, 6, 6);
  // The inner square is 4 away from every side of the outer one, so a margin of 3 fits and one of
  // 5 does not.
  EXPECT_TRUE(PolygonUtils::IsPolygonContainedWithin(outer, inner));
  EXPECT_TRUE(PolygonUtils::IsPolygonContainedWithin(outer, inner, 3));
  EXPECT_FALSE(PolygonUtils::IsPolygonContainedWithin(outer, inner, 5));
  EXPECT_FALSE(PolygonUtils::IsPolygonContainedWithin(inner, outer));
  const std::vector<Vector2> triangle{{0, 0}, {1, 0}, {0, 1}};
  // Caught by hand because the message is checked as well as the type; FAIL covers the case where
  // nothing is thrown.
  try {
    PolygonUtils::IsPolygonContainedWithin(outer, triangle);
    FAIL() << "no exception";
  } catch (const Support::ArgumentException& e) {
    EXPECT_EQ("Both polygons must have exactly 4 points", e.Message());
  }
}

TEST(PolygonUtils, PointInsideTestsWithAndWithoutMargin) {
  // An L shape: the notch at the top right is outside.
  const std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // The points cover the corner, both arms, the notch, a place left of the shape and one close to
  // the inner corner. With a margin of 0 the two tests must agree on each.
  for (Vector2 point : {Vector2(0.5f, 0.5f), Vector2(1.5f, 0.5f), Vector2(0.5f, 1.5f), Vector2(1.5f, 1.5f),
                        Vector2(-1, 1), Vector2(0.95f, 0.95f)}) {
    SCOPED_TRACE(point.ToString());
    EXPECT_EQ(PolygonUtils::IsPointInsidePolygon(point, l), PolygonUtils::IsPointInsidePolygonWithMargin(point, l, 0));
  }
  EXPECT_TRUE(PolygonUtils::IsPointInsidePolygon({1.5f, 0.5f}, l));
  EXPECT_FALSE(PolygonUtils::IsPointInsidePolygon({1.5f, 1.5f}, l));
  // The point is 0.5 from its nearest sides, so it passes a margin of 0.4 and fails one of 0.6.
  EXPECT_TRUE(PolygonUtils::IsPointInsidePolygonWithMargin({0.5f, 0.5f}, l, 0.4f));
  EXPECT_FALSE(PolygonUtils::IsPointInsidePolygonWithMargin({0.5f, 0.5f}, l, 0.6f));
}

TEST(PolygonUtils, DistanceToASegmentClampsToItsEnds) {
  EXPECT_FLOAT_EQ(1, PolygonUtils::DistancePointToLineSegment({1, 1}, {0, 0}, {2, 0}));
  // The point projects beyond the end at (2, 0), so the distance is taken to that end: a 3-4-5
  // triangle. The next call has a segment of length zero, which is measured as a point.
  EXPECT_FLOAT_EQ(5, PolygonUtils::DistancePointToLineSegment({5, 4}, {0, 0}, {2, 0}));
  EXPECT_FLOAT_EQ(5, PolygonUtils::DistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}));
}

TEST(Segments, PointDistanceGivesTheClosestPointAndTheUnclampedParameter) {
  // The Sqr variant returns the squared distance, 2 * 2 + 1 * 1 = 5. Proc is 4 / 2 = 2 and shows
  // how far past the end the point lies, although Position is held at the end.
  auto beyond = Segments::PointDistanceToSegmentSqr({0, 0}, {2, 0}, {4, 1});
  EXPECT_TRUE(beyond.Position.Equals({2, 0}));
  EXPECT_FLOAT_EQ(5, beyond.Distance);
  EXPECT_FLOAT_EQ(2, beyond.Proc);
  auto before = Segments::PointDistanceToSegment({0, 0}, {2, 0}, {-3, 4});
  EXPECT_TRUE(before.Position.Equals({0, 0}));
  EXPECT_FLOAT_EQ(5, before.Distance);
  EXPECT_FLOAT_EQ(-1.5f, before.Proc);
  auto along = Segments::PointDistanceToSegment({0, 0}, {2, 0}, {0.5f, -2});
  EXPECT_TRUE(along.Position.Equals({0.5f, 0}));
  EXPECT_FLOAT_EQ(2, along.Distance);
  // With both ends equal there is no direction to project on, so the parameter is 0 and the
  // closest point is the end itself.
  auto point = Segments::PointDistanceToSegmentSqr({1, 1}, {1, 1}, {1, 3});
  EXPECT_TRUE(point.Position.Equals({1, 1}));
  EXPECT_FLOAT_EQ(0, point.Proc);
}

TEST(Segments, IntersectionIncludesEndsAndExcludesParallels) {
  auto crossing = Segments::SegmentToSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
  EXPECT_TRUE(crossing.Intersects);
  EXPECT_TRUE(crossing.Position.Equals({1, 1}));
  auto atEnd = Segments::SegmentToSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1});
  EXPECT_TRUE(atEnd.Intersects);
  EXPECT_TRUE(atEnd.Position.Equals({1, 0}));
  EXPECT_FALSE(Segments::SegmentToSegmentIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}).Intersects);
  // These lie on one line with a gap between them and are treated like other parallels.
  EXPECT_FALSE(Segments::SegmentToSegmentIntersection({0, 0}, {1, 0}, {2, 0}, {3, 0}).Intersects);
  // The lines would meet at (1.5, 1.5), past the end of both segments. A miss leaves Position at
  // zero, so Intersects has to be read first.
  auto missed = Segments::SegmentToSegmentIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1});
  EXPECT_FALSE(missed.Intersects);
  EXPECT_TRUE(missed.Position.Equals(Vector2::zero));
}

TEST(Segments, PointInTriangleForBothWindingsWithEdgesInside) {
  const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
  // One point is inside, one is a corner and two lie on edges; swapping b and c turns the winding
  // round.
  for (Vector2 p : {Vector2(1, 1), Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)}) {
    EXPECT_TRUE(Segments::PointInTriangle(p, a, b, c)) << p.ToString();
    EXPECT_TRUE(Segments::PointInTriangle(p, a, c, b)) << p.ToString();
  }
  EXPECT_FALSE(Segments::PointInTriangle({3, 3}, a, b, c));
  EXPECT_FALSE(Segments::PointInTriangle({-0.1f, 1}, a, c, b));
  // The value is twice the signed area: the triangle covers 4 * 4 / 2 = 8.
  EXPECT_FLOAT_EQ(16, Segments::PointInTriangleSign(c, a, b));
}

TEST(RectUtils, FromCenterPutsTheRectAroundTheCentre) {
  // Half the size is taken off the centre, (5 - 2, 2 - 1), which gives the corner (3, 1); the size
  // stays (4, 2).
  Engine::Rect rect = Quillon::Services::Utils::RectUtils::FromCenter({5, 2}, {4, 2});
  EXPECT_EQ(Engine::Rect(3, 1, 4, 2), rect);
}

}  // namespace
