#pragma once
#include <span>

#include <box2d/b2_polygon_shape.h>

namespace Engine {

// Writes a convex polygon into the shape's arrays directly (vertices, edge normals, centroid, no
// skin radius), after the checks the library's Set() would assert on: 3 to 8 vertices, no two closer
// than 0.0025, strictly convex and counter-clockwise, so of positive area. A clockwise polygon is
// turned round first. Returns false, leaving the shape as it was, when the polygon fails a check.
bool WritePolygonPiece(std::span<const b2Vec2> vertices, b2PolygonShape& shape);

}  // namespace Engine
