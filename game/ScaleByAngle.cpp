/*
 * Recomputes a uniform scale each frame from the angle between two directions, and keeps the last
 * scale while there is no main camera.
 */
#include "game/ScaleByAngle.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/random/Random.hpp"

void ScaleByAngle::Start() { m_Offset = static_cast<float>(Engine::Random::Range(kMinOffset, kMaxOffset)); }

void ScaleByAngle::Update() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 own = Engine::Quaternion::AngleAxis(m_Offset, Engine::Vector3::up) * transform()->forward();
  float angle = Engine::Vector3::Angle(camera->transform()->forward(), own);
  // An angle of 90 gives divisor 45 and scale about 0.022; at 2 degrees or less the clamp holds
  // the scale at 1 and prevents a division by zero.
  float divisor = Engine::Mathf::Clamp(angle / 2, kMinDivisor, kMaxDivisor);
  float scale = 1 / divisor;
  transform()->set_localScale({scale, scale, scale});
}
