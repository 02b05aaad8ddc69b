/*
 * Picks random world coordinates inside an upright box; m_Center is added in world units, so the
 * object's rotation and scale have no effect.
 */
#include "game/RandomGroundPosition.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"

float RandomGroundPosition::GetRandomWidth() const {
  float middle = transform()->position().x + m_Center.x;
  return Engine::Random::Range(middle - m_Width / 2, middle + m_Width / 2);
}

float RandomGroundPosition::GetRandomHeight() const {
  float middle = transform()->position().y + m_Center.y;
  return Engine::Random::Range(middle - m_Height / 2, middle + m_Height / 2);
}

float RandomGroundPosition::GetRandomHeight(float hitpointY) const {
  float middle = transform()->position().y + m_Center.y;
  // With the middle at 2 and a height of 0.5, a hitpointY of 2.1 narrows the range from 1.75..2.25
  // to 1.75..2.1.
  return Engine::Random::Range(middle - m_Height / 2, std::min(middle + m_Height / 2, hitpointY));
}

void RandomGroundPosition::VisitFields(Engine::FieldVisitor& v) {
  v("m_Center", m_Center);
  v("m_Height", m_Height);
  v("m_Width", m_Width);
}
