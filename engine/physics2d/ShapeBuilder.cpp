/*
 * Turns engine vectors into library shapes and appends each to the caller's vector, refusing input
 * that would make a degenerate piece.
 */
#include "engine/physics2d/ShapeBuilder.hpp"

#include <array>

#include "engine/physics2d/PolygonPiece.hpp"

namespace Engine {

namespace {
constexpr float kShortestEdge = 0.0025f;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
}  // namespace

bool ShapeBuilder::AddPolygon(std::span<const Vector2> vertices) {
  // Must come before the copy, as points has room for b2_maxPolygonVertices only.
  if (vertices.size() > b2_maxPolygonVertices) return false;
  std::array<b2Vec2, b2_maxPolygonVertices> points;
  for (size_t i = 0; i < vertices.size(); ++i) points[i] = ToB2(vertices[i]);
  b2PolygonShape polygon;
  if (!WritePolygonPiece(std::span<const b2Vec2>(points.data(), vertices.size()), polygon)) return false;
  pieces_.emplace_back(polygon);
  return true;
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0.0f)) return;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  pieces_.emplace_back(circle);
}

void ShapeBuilder::AddEdge(Vector2 a, Vector2 b) {
  // Squared lengths are compared to spare a root; a NaN length fails the test and adds nothing.
  if (!((b - a).sqrMagnitude() >= kShortestEdge * kShortestEdge)) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToB2(a), ToB2(b));
  edge.m_radius = 0.0f;
  pieces_.emplace_back(edge);
}

}  // namespace Engine
