#pragma once
#include <span>
#include <tuple>
#include <utility>

#include "engine/maths/Vector2.hpp"

// Polygon tests in the x-y plane, in 32-bit floats. A polygon is its corners in order, closed from the
// last back to the first; overlap tests assume convex polygons (separating axes).
namespace Quillon::Services::Utils::PolygonUtils {

// Addition: the polygon argument type.
using Polygon = std::span<const Engine::Vector2>;

// True unless an edge of either polygon separates them; touching polygons overlap.
bool DoPolygonsOverlap(Polygon poly1, Polygon poly2);
// Whether the normal of some edge of testPoly, in edge order, separates the projections of the two
// polygons; touching projections do not separate.
bool IsSeparated(Polygon poly1, Polygon poly2, Polygon testPoly);
// (-v.y, v.x).
Engine::Vector2 GetPerpendicular(Engine::Vector2 v);
// (min, max) of the corners' dot products with the axis; (+inf, -inf) for no corners.
std::pair<float, float> ProjectPolygon(Polygon polygon, Engine::Vector2 axis);
// BoundingBoxesOverlap first, then DoPolygonsOverlap.
bool DoPolygonsOverlapOptimized(Polygon poly1, Polygon poly2);
// (minX, minY, maxX, maxY).
std::tuple<float, float, float, float> GetBoundingBox(Polygon polygon);
// Whether the boxes around the polygons overlap; touching boxes do.
bool BoundingBoxesOverlap(Polygon poly1, Polygon poly2);
// Whether every corner of innerPoly lies in outerPoly at least margin away from its edges (and the
// inner box within the outer box shrunk by margin). Throws ArgumentException "Both polygons must have
// exactly 4 points" unless both have 4 corners.
bool IsPolygonContainedWithin(Polygon outerPoly, Polygon innerPoly, float margin = 0);
// Whether the inner box lies in the outer box shrunk by margin on every side.
bool BoundingBoxContains(Polygon outerPoly, Polygon innerPoly, float margin);
// IsPointInsidePolygon, and, for a margin other than 0, no edge closer than margin.
bool IsPointInsidePolygonWithMargin(Engine::Vector2 point, Polygon polygon, float margin);
// Even-odd crossing test.
bool IsPointInsidePolygon(Engine::Vector2 point, Polygon polygon);
// The distance from the point to the segment (to lineStart for a segment of zero length).
float DistancePointToLineSegment(Engine::Vector2 point, Engine::Vector2 lineStart, Engine::Vector2 lineEnd);

}  // namespace Quillon::Services::Utils::PolygonUtils
