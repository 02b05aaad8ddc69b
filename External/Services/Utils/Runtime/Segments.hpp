#pragma once
#include "External/Services/Utils/Runtime/LineSegmentsIntersectionResult.hpp"
#include "External/Services/Utils/Runtime/PointSegmentDistanceResult.hpp"
#include "engine/maths/Vector2.hpp"

// Point-to-segment distance, segment crossing and point-in-triangle tests in the x-y plane, in 32-bit
// floats.
namespace Quillon::Services::Utils::Segments {

// The point of segment a-b closest to p, with the squared distance to it and the unclamped parameter
// t (0 for a segment of zero length).
PointSegmentDistanceResult PointDistanceToSegmentSqr(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);
// The same with the plain distance.
PointSegmentDistanceResult PointDistanceToSegment(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);
// Whether the segments cross, end points included; parallel and collinear segments never do.
LineSegmentsIntersectionResult SegmentToSegmentIntersection(Engine::Vector2 line1Start, Engine::Vector2 line1End,
                                                            Engine::Vector2 line2Start, Engine::Vector2 line2End);
// (p1 - p3) × (p2 - p3): which side of the line p2-p3 p1 lies on.
float PointInTriangleSign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
// Whether p lies in the triangle a, b, c of either winding; edges and corners count as inside.
bool PointInTriangle(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);

}  // namespace Quillon::Services::Utils::Segments
