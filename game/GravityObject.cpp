/*
 * Connects the touch actions of a moving object to gravity. A release or a start hands the object
 * to GravityManager, which calls back SetFalling during the fall and MoveToElevator and DropSound
 * on landing. The gravity and falling flags are written to every GravityObject on the same scene
 * object, so these components agree whichever of them was asked.
 */
#include "game/GravityObject.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityManager.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

constexpr float kElevatorEventDistance = 1;

}  // namespace

void GravityObject::Start() {
  MovingObject::Start();
  m_Collider = GetComponent<Engine::Collider2D>();
  if (m_UseGravity && !m_DontUseGravityOnStart) ApplyGravity(false);
}

// The qualified call runs this class's start even when a subclass overrides Start.
void GravityObject::ManualInit() { GravityObject::Start(); }

void GravityObject::ActionDown(Engine::Vector3 mousePosition) {
  ApplyDownOffset();
  MovingObject::ActionDown(mousePosition);
  PickSound();
}

void GravityObject::ActionUp(Engine::Vector3 mousePosition) {
  MovingObject::ActionUp(mousePosition);
  // Comes after the base up, so the ground is probed from where that leaves the object.
  if (m_UseGravity) ApplyGravity(true);
}

void GravityObject::EnableGravity(bool value) {
  for (GravityObject* gravity : GetComponents<GravityObject>()) gravity->m_UseGravity = value;
}

void GravityObject::SetFalling(bool value) {
  // Setting flags calls nothing back, so one kept list serves every call.
  thread_local std::vector<GravityObject*> gravities;
  gameObject()->GetComponents(gravities);
  for (GravityObject* gravity : gravities) gravity->m_IsFalling = value;
}

void GravityObject::ApplyGravity(bool withsound) {
  if (GravityManager* gravity = GravityManager::Of()) gravity->ApplyGravity(this, withsound, Engine::Vector3::zero);
}

void GravityObject::PickSound() { PlayGameSound(m_PickSound); }

void GravityObject::DropSound() { PlayGameSound(m_DropSound); }

// Uses the same probe as a fall, but moves nothing and leaves the falling list alone.
Engine::GameObject* GravityObject::GetGroundObject() {
  GravityManager::GroundHits hits = GravityManager::CastGroundRays(*this, Engine::Vector3::zero);
  Engine::Collider2D* ground = hits[GravityManager::Nearest(hits)].collider();
  return ground ? ground->gameObject() : nullptr;
}

void GravityObject::MoveToElevator() {
  CameraControll* camera = m_CameraControll();
  if (!camera || !camera->m_ElevatorCollider) return;
  // As a child of the cabin's transform the object moves along with it.
  transform()->SetParent(camera->m_ElevatorCollider->transform());
  Engine::Handle<GravityObject> self(this);
  AddEvent(
      ActionType::Down, gameObject(),
      [self] {
        // The event may fire after the object is gone, hence the handle instead of a plain
        // pointer.
        if (!self) return;
        CameraControll* controller = self->m_CameraControll();
        Engine::GameObject* floor = controller ? controller->GetCurrentFloorObject() : nullptr;
        if (floor) self->transform()->SetParent(floor->transform());
        // Runs even when no floor object was found, so the event serves a single touch.
        self->RemoveEvent(ActionType::Down, self->gameObject());
      },
      kElevatorEventDistance);
}

// The base fields come first. m_Collider, m_IsFalling and m_HitGroundDelegate are left out: they
// are set while the game runs.
void GravityObject::VisitFields(Engine::FieldVisitor& v) {
  MovingObject::VisitFields(v);
  v("m_PickSound", m_PickSound);
  v("m_DropSound", m_DropSound);
  v("m_UseGravity", m_UseGravity);
  v("m_CanMakeGift", m_CanMakeGift);
  v("m_CanRecycle", m_CanRecycle);
  v("m_Mask", m_Mask);
  v("m_FallMethod", m_FallMethod);
}
