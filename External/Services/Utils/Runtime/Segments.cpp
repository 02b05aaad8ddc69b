/*
 * Answers small plane-geometry queries with dot and cross products, without any stored state. The
 * distance functions project the point onto the segment, the crossing test solves both lines for
 * their parameters, and the triangle test compares three side signs.
 */
#include "External/Services/Utils/Runtime/Segments.hpp"

#include <cmath>

namespace Quillon::Services::Utils::Segments {

using Engine::Vector2;

PointSegmentDistanceResult PointDistanceToSegmentSqr(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 d = b - a;
  float lengthSqr = d.sqrMagnitude();
  float t = lengthSqr == 0 ? 0.0f : Vector2::Dot(d, p - a) / lengthSqr;
  // Beyond either end the nearest point is that end: for a = (0, 0), b = (10, 0), p = (13, 4), t
  // is 1.3, so b is taken and the squared distance is 25.
  Vector2 closest = (t < 0 || lengthSqr == 0) ? a : t > 1 ? b : a + d * t;
  return {closest, (p - closest).sqrMagnitude(), t};
}

PointSegmentDistanceResult PointDistanceToSegment(Vector2 a, Vector2 b, Vector2 p) {
  PointSegmentDistanceResult result = PointDistanceToSegmentSqr(a, b, p);
  result.Distance = std::sqrt(result.Distance);
  return result;
}

LineSegmentsIntersectionResult SegmentToSegmentIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start,
                                                            Vector2 line2End) {
  Vector2 d1 = line1End - line1Start;
  Vector2 d2 = line2End - line2Start;
  float den = d1.x * d2.y - d1.y * d2.x;
  if (den == 0) return {};
  Vector2 between = line1Start - line2Start;
  // For (0,0)-(4,4) and (0,4)-(4,0), den is -32 and ua and ub are both 0.5, giving (2, 2).
  float ua = (between.y * d2.x - between.x * d2.y) / den;
  float ub = (d1.x * between.y - d1.y * between.x) / den;
  if (ua < 0 || ua > 1 || ub < 0 || ub > 1) return {};
  return {line1Start + d1 * ua, true};
}

float PointInTriangleSign(Vector2 p1, Vector2 p2, Vector2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  float d1 = PointInTriangleSign(p, a, b);
  float d2 = PointInTriangleSign(p, b, c);
  float d3 = PointInTriangleSign(p, c, a);
  // A zero sign joins neither group, which is why edge points pass.
  bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
  bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(hasNegative && hasPositive);
}

}  // namespace Quillon::Services::Utils::Segments
