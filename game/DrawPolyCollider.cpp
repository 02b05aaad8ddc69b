/*
 * Draws the polygon collider's outline as gizmo lines, taking each local point to world space
 * first.
 */
#include "game/DrawPolyCollider.hpp"

#include <vector>

#include "engine/animation/Gizmos.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"

void DrawPolyCollider::OnDrawGizmos() {
  const auto* collider = gameObject()->GetComponent<Engine::PolygonCollider2D>();
  if (!collider) return;
  Engine::Gizmos::set_color(m_Color);
  std::vector<Engine::Vector2> points = collider->points();
  Engine::Vector2 offset = collider->offset();
  auto world = [&](Engine::Vector2 point) {
    return transform()->TransformPoint(Engine::Vector3(point.x, point.y, 0)) + Engine::Vector3(offset.x, offset.y, 0);
  };
  // The modulo closes the outline: with 4 points, i = 3 joins point 3 to point (3 + 1) % 4 = 0. An
  // empty list never enters the loop, so nothing is divided by zero.
  for (size_t i = 0; i < points.size(); ++i)
    Engine::Gizmos::DrawLine(world(points[i]), world(points[(i + 1) % points.size()]));
}

void DrawPolyCollider::VisitFields(Engine::FieldVisitor& v) { v("m_Color", m_Color); }
