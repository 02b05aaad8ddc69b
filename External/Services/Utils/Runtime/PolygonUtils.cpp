/*
 * Tests polygons for overlap and containment using projections, boxes and edge crossings, keeping
 * no state between calls. The overlap path can rule out distant pairs by their boxes, then looks
 * for a gap along the edge normals of both polygons. The containment path compares the boxes with
 * the margin applied, then checks each inner corner for its distance to the outer edges and for
 * being inside.
 */
#include "External/Services/Utils/Runtime/PolygonUtils.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/maths/Mathf.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::PolygonUtils {

using Engine::Vector2;

bool DoPolygonsOverlap(Polygon poly1, Polygon poly2) {
  // Both sets of normals are needed, as a gap may show only along a normal of one polygon.
  return !IsSeparated(poly1, poly2, poly1) && !IsSeparated(poly1, poly2, poly2);
}

bool IsSeparated(Polygon poly1, Polygon poly2, Polygon testPoly) {
  for (size_t i = 0; i < testPoly.size(); ++i) {
    Vector2 p1 = testPoly[i];
    Vector2 p2 = testPoly[(i + 1) % testPoly.size()];
    // The edge's normal: an edge from (0,0) to (2,0) gives (0,1).
    Vector2 axis = Vector2(-(p2.y - p1.y), p2.x - p1.x).normalized();
    auto [min1, max1] = ProjectPolygon(poly1, axis);
    auto [min2, max2] = ProjectPolygon(poly2, axis);
    // One gap is enough to stop. Ranges [0, 1] and [1.5, 2] separate. A polygon without corners
    // projects to (+inf, -inf) and so counts as separated from one that has corners.
    if (max1 < min2 || min1 > max2) return true;
  }
  return false;
}

Vector2 GetPerpendicular(Vector2 v) { return {-v.y, v.x}; }

std::pair<float, float> ProjectPolygon(Polygon polygon, Vector2 axis) {
  // Reversed infinities, so the first corner replaces both limits.
  float min = std::numeric_limits<float>::infinity();
  float max = -std::numeric_limits<float>::infinity();
  for (Vector2 corner : polygon) {
    float projection = Vector2::Dot(corner, axis);
    min = std::min(min, projection);
    max = std::max(max, projection);
  }
  return {min, max};
}

bool DoPolygonsOverlapOptimized(Polygon poly1, Polygon poly2) {
  return BoundingBoxesOverlap(poly1, poly2) && DoPolygonsOverlap(poly1, poly2);
}

std::tuple<float, float, float, float> GetBoundingBox(Polygon polygon) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  for (Vector2 corner : polygon) {
    minX = std::min(minX, corner.x);
    minY = std::min(minY, corner.y);
    maxX = std::max(maxX, corner.x);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX, maxY};
}

bool BoundingBoxesOverlap(Polygon poly1, Polygon poly2) {
  auto [minX1, minY1, maxX1, maxY1] = GetBoundingBox(poly1);
  auto [minX2, minY2, maxX2, maxY2] = GetBoundingBox(poly2);
  return !(maxX1 < minX2 || maxX2 < minX1 || maxY2 < minY1 || maxY1 < minY2);
}

bool IsPolygonContainedWithin(Polygon outerPoly, Polygon innerPoly, float margin) {
  if (outerPoly.size() != 4 || innerPoly.size() != 4)
    throw Support::ArgumentException("Both polygons must have exactly 4 points");
  if (!BoundingBoxContains(outerPoly, innerPoly, margin)) return false;
  // Checking corners is enough when the outer polygon is convex, because the edges between inside
  // corners then stay inside.
  return std::all_of(innerPoly.begin(), innerPoly.end(),
                     [&](Vector2 point) { return IsPointInsidePolygonWithMargin(point, outerPoly, margin); });
}

bool BoundingBoxContains(Polygon outerPoly, Polygon innerPoly, float margin) {
  auto [outerMinX, outerMinY, outerMaxX, outerMaxY] = GetBoundingBox(outerPoly);
  auto [innerMinX, innerMinY, innerMaxX, innerMaxY] = GetBoundingBox(innerPoly);
  // With an outer box from 0 to 10 and a margin of 1, the inner box must stay within 1 to 9.
  return innerMinX >= outerMinX + margin && innerMaxX <= outerMaxX - margin && innerMinY >= outerMinY + margin &&
         innerMaxY <= outerMaxY - margin;
}

bool IsPointInsidePolygonWithMargin(Vector2 point, Polygon polygon, float margin) {
  // The distance alone cannot tell the sides apart: a point far outside passes this loop and is
  // rejected by the crossing test.
  if (margin != 0) {
    for (size_t i = 0; i < polygon.size(); ++i)
      if (DistancePointToLineSegment(point, polygon[i], polygon[(i + 1) % polygon.size()]) < margin) return false;
  }
  return IsPointInsidePolygon(point, polygon);
}

bool IsPointInsidePolygon(Vector2 point, Polygon polygon) {
  bool inside = false;
  // j trails i by one, starting with the closing edge from the last corner to the first.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vector2 pi = polygon[i];
    Vector2 pj = polygon[j];
    // Counts edges crossed to the right of the point. The first condition skips horizontal edges,
    // so the divisor is not 0. For a square from 0 to 2 and the point (1,1), only the edge at x =
    // 2 counts, which makes it inside.
    if ((point.y < pj.y) != (point.y < pi.y) && point.x < pi.x + (point.y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y))
      inside = !inside;
  }
  return inside;
}

float DistancePointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
  Vector2 d = lineEnd - lineStart;
  float length = d.magnitude();
  // A segment without length would divide by zero below.
  if (length == 0) return (point - lineStart).magnitude();
  // Clamping keeps the nearest point on the segment: from (0,0) to (4,0), the point (6,0) gives 24
  // / 16 = 1.5, cut to 1, and a distance of 2.
  float t = Engine::Mathf::Clamp(Vector2::Dot(point - lineStart, d) / (length * length), 0.0f, 1.0f);
  return (point - (lineStart + d * t)).magnitude();
}

}  // namespace Quillon::Services::Utils::PolygonUtils
