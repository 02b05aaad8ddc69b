/*
 * Places the object at the world point under the middle of the screen, worked out anew from the
 * screen size and camera on each call, so resizes and camera moves are followed.
 */
#include "External/Services/Utils/Runtime/PhysicsCenterRect.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/input/Screen.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {

void PhysicsCenterRect::Refresh() {
  const Engine::Vector3 centre{static_cast<float>(Engine::Screen::width()) / 2,
                               static_cast<float>(Engine::Screen::height()) / 2, 0};
  const Engine::Vector3 p = m_Camera->ScreenToWorldPoint(centre);
  // Starting from the current position keeps z and an axis that is switched off.
  Engine::Vector3 position = transform()->position();
  // With limits (-2, 3), p.x = 5 gives 3.
  if (m_X) position.x = Engine::Mathf::Clamp(p.x, m_MinMax.x, m_MinMax.y);
  if (m_Y) position.y = p.y;
  transform()->set_position(position);
}

void PhysicsCenterRect::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("m_X", m_X);
  v.Field("m_Y", m_Y);
  v.Field("m_MinMax", m_MinMax);
  v.Field("m_Camera", m_Camera);
}

}  // namespace Quillon::Services::Utils
