/*
 * Drags an object by keeping an offset between the finger's world point and its position.
 * ActionDown takes that offset and starts a tween on it, each ActionStay subtracts its current
 * value from the finger's point, and ActionUp clears it. The lift therefore comes from changing
 * the offset, not from moving the object directly.
 */
#include "game/MovingObject.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/TweenStartDragOffset.hpp"

namespace {

constexpr float kZeroLengthSquared = 1e-10f;

}  // namespace

void MovingObject::EnableDraggingByTriggers(bool value) {
  for (MovingObject* moving : GetComponents<MovingObject>()) moving->m_CanBeDraggingByTriggers = value;
}

void MovingObject::ActionDown(Engine::Vector3 mousePosition) {
  // The base handling runs before the m_CanDrag test, so a fixed object still takes the press.
  InteractableObject::ActionDown(mousePosition);
  if (!m_CanDrag) return;
  m_IsDraggable = true;
  Engine::Camera* camera = Engine::Camera::main();
  m_StartDragOffset =
      camera ? camera->ScreenToWorldPoint(mousePosition) - transform()->position() : Engine::Vector3::zero;
  if (m_LockPickPosition)
    TweenStartDragOffset::Begin(gameObject(), kPickSeconds, m_StartDragOffset, pickOffset());
  else if (pickOffset().sqrMagnitude() >= kZeroLengthSquared)
    TweenStartDragOffset::Begin(gameObject(), kPickSeconds, m_StartDragOffset, m_StartDragOffset - pickOffset());
}

void MovingObject::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  if (!m_CanDrag) return;
  m_IsDraggable = false;
  if (m_CanOrder) OrderObject(ZLayer::Idle);
  m_StartDragOffset = Engine::Vector3::zero;
}

void MovingObject::ActionStay(Engine::Vector3 mousePosition) { ProcessMovement(mousePosition); }

void MovingObject::ApplyDownOffset() {
  transform()->set_position(transform()->position() + (m_LockPickPosition ? m_StartDragOffset : m_PickOffset));
}

void MovingObject::ProcessMovement(Engine::Vector3 mousePosition) {
  if (!m_CanDrag) return;
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 target = camera->ScreenToWorldPoint(mousePosition) - m_StartDragOffset;
  // Ordering replaces the z of the target when floors exist; without ordering, z comes from the
  // finger's point minus the offset.
  transform()->set_position(m_CanOrderWhileDragging ? GetOrderedPosition(target, ZLayer::Selected, m_Floor()) : target);
}

void MovingObject::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_LockPickPosition", m_LockPickPosition);
  v("m_CanBeHolding", m_CanBeHolding);
  v("m_CanBeDraggingByTriggers", m_CanBeDraggingByTriggers);
  v("m_CanDrag", m_CanDrag);
  v("m_CanOrderWhileDragging", m_CanOrderWhileDragging);
  v("m_PickOffset", m_PickOffset);
}
