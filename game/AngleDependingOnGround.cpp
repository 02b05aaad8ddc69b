/*
 * Tilts an object to match the ground in two separate steps. CalculateRotation casts the ray and
 * only stores target values, while Update moves the rotation and the bottom line toward them a
 * little each frame. The overrides call their base version first, so the ray starts from wherever
 * the base left the object.
 */
#include "game/AngleDependingOnGround.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/GravityManager.hpp"
#include "game/ObjectBottom.hpp"

void AngleDependingOnGround::Start() {
  GravityObject::Start();
  EnableOrder(true);
  CalculateRotation();
}

void AngleDependingOnGround::ActionStay(Engine::Vector3 mousePosition) {
  MovingObject::ActionStay(mousePosition);
  CalculateRotation();
}

void AngleDependingOnGround::ActionUp(Engine::Vector3 mousePosition) {
  GravityObject::ActionUp(mousePosition);
  CalculateRotation();
}

void AngleDependingOnGround::CalculateRotation() {
  ObjectBottom* bottom = m_Bottom();
  if (!bottom) return;
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Engine::Vector2(bottom->GetPointByIndex(1)),
                                                        Engine::Vector2::down, GravityManager::kRayLength, m_Mask);
  // A miss keeps the earlier targets, so Update goes on turning toward the last ground that
  // matched.
  if (!hit) return;
  // Turns the layer number into a mask bit, so layer 8 gives 256, which an entry matches if its
  // mask contains that bit.
  int32_t layerBit = 1 << hit.collider()->gameObject()->layer();
  for (const GroundTypeAndRotation& rotation : m_Rotations)
    if ((rotation.m_Mask.value & layerBit) != 0) {
      m_TargetAngle = rotation.m_Angle;
      m_TargetCenter = rotation.m_GroundCenter;
      m_TargetWidth = rotation.m_GroundWidth;
    }
}

void AngleDependingOnGround::Update() {
  // A mounted object, or one an animation snapper holds, will keep its turn here once mounts exist.
  float delta = Engine::Time::deltaTime();
  Engine::Transform* own = transform();
  // Scaling by the frame time keeps the speed independent of frame rate: at 60 frames per second a
  // step is at most 5 degrees.
  own->set_localRotation(Engine::Quaternion::RotateTowards(
      own->localRotation(), Engine::Quaternion::Euler(m_TargetAngle), kDegreesPerSecond * delta));
  ObjectBottom* bottom = m_Bottom();
  // Without a bottom the object still turns; only the bottom line's move is skipped.
  if (!bottom) return;
  bottom->m_Center = Engine::Vector3::MoveTowards(bottom->m_Center, m_TargetCenter, kBottomUnitsPerSecond * delta);
  bottom->m_Width = Engine::Mathf::MoveTowards(bottom->m_Width, m_TargetWidth, kBottomUnitsPerSecond * delta);
}

void AngleDependingOnGround::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_TargetAngle", m_TargetAngle);
  v("m_TargetCenter", m_TargetCenter);
  v("m_TargetWidth", m_TargetWidth);
  v("m_Rotations", m_Rotations);
}
