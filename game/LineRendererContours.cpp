/*
 * Turns a list of point transforms into a closed line. SetVertices only stores the points, and
 * CreateContours reads their positions once, so it has to be called again after a point moves.
 */
#include "game/LineRendererContours.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace {

constexpr float kWidth = 0.1f;

}  // namespace

void LineRendererContours::SetVertices(const std::vector<Engine::Handle<Engine::Transform>>& list) {
  // The list must not be m_Vertices itself, because this call empties it before the copy.
  ClearPoints();
  m_Vertices = list;
}

void LineRendererContours::ClearPoints() {
  m_Vertices.clear();
  CheckComponents();
  m_Contour->set_positionCount(0);
}

void LineRendererContours::CreateContours() {
  CheckComponents();
  m_Contour->set_useWorldSpace(false);
  // Without this return the loop would compute 0 % 0.
  if (m_Vertices.empty()) {
    m_Contour->set_positionCount(0);
    return;
  }
  const auto count = static_cast<int32_t>(m_Vertices.size());
  m_Contour->set_positionCount(count + 1);
  m_Contour->set_startWidth(kWidth);
  m_Contour->set_endWidth(kWidth);
  Engine::Vector3 origin = transform()->position();
  for (int32_t i = 0; i <= count; ++i) {
    // The modulo closes the line: three vertices give four points, from indices 0, 1, 2, 0.
    Engine::Vector3 point = m_Vertices[static_cast<size_t>(i % count)]->position() - origin;
    point.z = 0;
    m_Contour->SetPosition(i, point);
  }
}

void LineRendererContours::CheckComponents() {
  if (m_Contour) return;
  m_Contour = gameObject()->GetComponent<Engine::LineRenderer>();
  if (!m_Contour) m_Contour = gameObject()->AddComponent<Engine::LineRenderer>();
}

void LineRendererContours::VisitFields(Engine::FieldVisitor& v) {
  v("m_Contour", m_Contour);
  v("m_Vertices", m_Vertices);
}
