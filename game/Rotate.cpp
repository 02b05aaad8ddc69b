/*
 * Turns the object steadily from its starting angles, at a separate speed for each axis.
 */
#include "game/Rotate.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void Rotate::Start() { m_Angle = transform()->eulerAngles(); }

void Rotate::Update() {
  float delta = Engine::Time::deltaTime();
  // The sum is kept in m_Angle and not read back, so Update overwrites rotation set elsewhere. A
  // speed of 90 over 0.02 s adds 1.8.
  m_Angle.x += m_SpeedX * delta;
  m_Angle.y += m_SpeedY * delta;
  m_Angle.z += m_SpeedZ * delta;
  transform()->set_eulerAngles(m_Angle);
}

void Rotate::VisitFields(Engine::FieldVisitor& v) {
  v("m_SpeedX", m_SpeedX);
  v("m_SpeedY", m_SpeedY);
  v("m_SpeedZ", m_SpeedZ);
}
