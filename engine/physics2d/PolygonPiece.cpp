/*
 * Checks a small polygon and writes it into a Box2D shape with its normals and centroid. The
 * vertices are first put in counterclockwise order, because the convexity test and the outward
 * normals rely on it. A refused polygon leaves the shape untouched, as the tests come before the
 * first write.
 */
#include "engine/physics2d/PolygonPiece.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {

namespace {

constexpr float kMinVertexDistance = 0.0025f;

// The shoelace sum, positive for counterclockwise order: a unit square gives 2.
float SignedDoubleArea(std::span<const b2Vec2> vertices) {
  float area = 0;
  for (size_t i = 0; i < vertices.size(); ++i) area += b2Cross(vertices[i], vertices[(i + 1) % vertices.size()]);
  return area;
}

bool FarApart(std::span<const b2Vec2> vertices) {
  for (size_t i = 0; i < vertices.size(); ++i)
    for (size_t j = i + 1; j < vertices.size(); ++j)
      if (b2DistanceSquared(vertices[i], vertices[j]) < kMinVertexDistance * kMinVertexDistance) return false;
  return true;
}

bool StrictlyConvex(std::span<const b2Vec2> vertices) {
  size_t n = vertices.size();
  for (size_t i = 0; i < n; ++i) {
    b2Vec2 edge = vertices[(i + 1) % n] - vertices[i];
    b2Vec2 next = vertices[(i + 2) % n] - vertices[(i + 1) % n];
    // A corner on a straight line gives 0 and is refused; the negated comparison refuses NaN too.
    if (!(b2Cross(edge, next) > 0.0f)) return false;
  }
  return true;
}

b2Vec2 Centroid(std::span<const b2Vec2> vertices, float doubleArea) {
  // Triangles fanned from the first vertex, which keeps the sums small.
  b2Vec2 sum(0, 0);
  b2Vec2 origin = vertices[0];
  for (size_t i = 1; i + 1 < vertices.size(); ++i) {
    b2Vec2 a = vertices[i] - origin, b = vertices[i + 1] - origin;
    float weight = b2Cross(a, b);
    // weight is twice the triangle's area, and dividing by doubleArea cancels the factor: (0, 0),
    // (3, 0), (0, 3) has weight 9, sum (9, 9) and centroid (1, 1).
    sum += (weight / 3.0f) * (a + b);
  }
  return origin + (1.0f / doubleArea) * sum;
}

}  // namespace

bool WritePolygonPiece(std::span<const b2Vec2> input, b2PolygonShape& shape) {
  if (input.size() < 3 || input.size() > b2_maxPolygonVertices) return false;
  std::array<b2Vec2, b2_maxPolygonVertices> ordered;
  std::copy(input.begin(), input.end(), ordered.begin());
  std::span<b2Vec2> vertices(ordered.data(), input.size());
  if (SignedDoubleArea(vertices) < 0) std::reverse(vertices.begin(), vertices.end());
  float doubleArea = SignedDoubleArea(vertices);
  if (!(doubleArea > 0.0f) || !FarApart(vertices) || !StrictlyConvex(vertices)) return false;

  shape.m_count = static_cast<int32>(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    shape.m_vertices[i] = vertices[i];
    // The edge (1, 0) gives (0, -1), which points out of a counterclockwise polygon.
    b2Vec2 normal = b2Cross(vertices[(i + 1) % vertices.size()] - vertices[i], 1.0f);
    normal.Normalize();
    shape.m_normals[i] = normal;
  }
  shape.m_centroid = Centroid(vertices, doubleArea);
  shape.m_radius = 0.0f;
  return true;
}

}  // namespace Engine
