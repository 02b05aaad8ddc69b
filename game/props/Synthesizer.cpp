/*
 * Maps the tapped point to a pitch by projecting it onto the line between two markers. The pitch
 * is set before the base click.
 */
#include "game/props/Synthesizer.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Physics2D.hpp"

void Synthesizer::ActionClick(Engine::Vector3 mousePosition) {
  Engine::Camera* camera = Engine::Camera::main();
  if (camera && m_Lowest && m_Highest && m_Source) {
    if (Engine::RaycastHit2D hit = Engine::Physics2D::GetRayIntersection(camera->ScreenPointToRay(mousePosition))) {
      Engine::Vector3 low = m_Lowest->position(), high = m_Highest->position();
      float t = GetPointFactor({low.x, low.y}, {high.x, high.y}, hit.point());
      m_Source->pitch = kLowestPitch + kPitchRange * t;
    }
  }
  SoundObject::ActionClick(mousePosition);
}

// The dot product over the squared length gives the fraction without a square root. For A (0,0), B
// (4,0) and P (1,3) it is 4 / 16 = 0.25, which ActionClick turns into pitch 0.875.
float Synthesizer::GetPointFactor(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p) {
  Engine::Vector2 ab = b - a;
  float length = ab.sqrMagnitude();
  if (length == 0) return 0;
  return std::clamp(Engine::Vector2::Dot(ab, p - a) / length, 0.0f, 1.0f);
}

void Synthesizer::VisitFields(Engine::FieldVisitor& v) {
  SoundObject::VisitFields(v);
  v("m_Lowest", m_Lowest);
  v("m_Highest", m_Highest);
}
