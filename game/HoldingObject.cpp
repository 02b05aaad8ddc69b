/*
 * Keeps objects standing on a line that travels with its carrier, through a chain of trigger and
 * event callbacks. Entering the trigger lists a pressed object and registers an Up event on it;
 * that event parents the object to the holder and registers a Down event, which hands it back to
 * the floor. Both events are keyed by the holder's game object, so leaving the trigger can
 * withdraw the Up event.
 */
#include "game/HoldingObject.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/ComponentByName.hpp"
#include "game/GravityObject.hpp"
#include "game/InertableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "packages/propertytween/TweenPosition.hpp"

void HoldingObject::Start() {
  if (!m_Parent)
    if (Engine::Transform* parent = transform()->parent()) m_Parent = parent->GetComponent<GravityObject>();
}

// A holder without a carrier counts as standing still, so it accepts objects.
bool HoldingObject::IsCarrierMoving() const {
  const GravityObject* carrier = m_Parent.get();
  return carrier && (carrier->m_IsDraggable || carrier->m_IsFalling);
}

bool HoldingObject::CanAddObject(Engine::GameObject* g) const {
  if (IsCarrierMoving()) return false;
  if (auto* ride = dynamic_cast<const InertableObject*>(m_Parent.get()); ride && ride->m_FreeRide) return false;
  if (!g) return false;
  auto* gravity = g->GetComponent<GravityObject>();
  if (!gravity || !gravity->m_Pressed || !gravity->m_CanBeHolding) return false;
  const Engine::Transform* parent = transform()->parent();
  // The carrier's own collider may enter this trigger; accepting it would parent the carrier to
  // its own child.
  if (parent && parent->gameObject() == g) return false;
  return !FindComponentByName(g, "MoneyMountOnly");
}

void HoldingObject::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || !CanAddObject(other->gameObject())) return;
  auto* gravity = other->GetComponent<GravityObject>();
  Engine::Handle<MovingObject> held(gravity);
  if (std::find(m_HoldingObjects.begin(), m_HoldingObjects.end(), held) == m_HoldingObjects.end())
    m_HoldingObjects.push_back(held);
  Engine::Handle<HoldingObject> self(this);
  Engine::Handle<GravityObject> object(gravity);
  // The event may run after either object is destroyed, so it captures handles and tests them
  // instead of holding raw pointers.
  gravity->AddEvent(
      ActionType::Up, gameObject(),
      [self, object] {
        if (self && object) self->MoveToHold(object.get());
      },
      kEventDistance);
}

void HoldingObject::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other || IsCarrierMoving()) return;
  auto* gravity = other->GetComponent<GravityObject>();
  if (!gravity || !gravity->m_CanBeHolding) return;
  Engine::Handle<MovingObject> held(gravity);
  std::erase_if(m_HoldingObjects, [&](const Engine::Handle<MovingObject>& h) { return !h || h == held; });
  gravity->RemoveEvent(ActionType::Up, gameObject());
}

void HoldingObject::MoveToHold(GravityObject* go) {
  if (!go) return;
  go->EnableGravity(false);
  go->EnableOrder(false);
  go->m_IsHolding = true;
  MoveToHolder(go->gameObject());
  Engine::Handle<HoldingObject> self(this);
  Engine::Handle<GravityObject> object(go);
  go->AddEvent(
      ActionType::Down, gameObject(),
      [self, object] {
        if (!object) return;
        // Gravity and ordering return even when the holder is gone; only the change of parent
        // needs it.
        object->EnableGravity(true);
        object->EnableOrder(true);
        object->m_IsHolding = false;
        if (self) self->MoveOutOfHolder(object->gameObject());
      },
      kEventDistance);
}

void HoldingObject::MoveToHolder(Engine::GameObject* g) {
  if (!g) return;
  auto* bottom = g->GetComponent<ObjectBottom>();
  Engine::Vector3 center = bottom ? bottom->m_Center : Engine::Vector3::zero;
  Engine::Vector3 holder = transform()->position();
  float left = holder.x + m_Offset - m_Width / 2;
  float right = holder.x + m_Offset + m_Width / 2;
  // With the holder at x 5, offset 0 and width 2 the line runs from 4 to 6: an object at 6.5 whose
  // bottom centre is 0.2 gives 6.3, clamped to 6, so along is 1 and z ends 0.12 below the
  // holder's.
  float x = Engine::Mathf::Clamp(g->transform()->position().x - center.x, left, right);
  // A line of no width would divide by zero; its objects take the left end's depth.
  float along = m_Width > 0 ? (x - left) / m_Width : 0.0f;
  Engine::Vector3 target(x, holder.y + m_OffsetY - center.y, holder.z - kDepthInFront - kDepthAlongLine * along);
  g->transform()->SetParent(transform());
  TweenPosition* move = TweenPosition::Begin(g, kMoveSeconds, target, true);
  move->method = PropertyTween::Method::Linear;
  move->ignoreTimeScale = false;
}

void HoldingObject::MoveOutOfHolder(Engine::GameObject* g) {
  App* app = App::Instance().get();
  CameraControll* camera = app ? app->m_Camera.get() : nullptr;
  Engine::GameObject* floor = camera ? camera->GetCurrentFloorObject() : nullptr;
  // Without an app, camera or floor the object stays a child of the holder.
  if (g && floor) g->transform()->SetParent(floor->transform());
}

void HoldingObject::VisitFields(Engine::FieldVisitor& v) {
  v("m_OffsetY", m_OffsetY);
  v("m_Offset", m_Offset);
  v("m_Width", m_Width);
  v("m_Parent", m_Parent);
}
