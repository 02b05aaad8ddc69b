/*
 * Runs a slot's cycle of waiting, holding and handing back through events placed on the Snapper
 * itself. An overlap adds an Up event to a pressed object; its release leads through SnapDelegate
 * to Hold, which takes the object and adds a Down event; the next touch runs Release, which
 * removes both events and tests the overlap again. Hold sets m_HoldingObject, m_SnapObject and the
 * object's m_Parent, and RemoveSnapDelegate clears them; the first of these closes the slot to
 * other objects.
 */
#include "game/SnapperHolder.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/Character.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

void EnableGravity(Snapper& go, bool value) {
  if (auto* gravity = go.GetComponent<GravityObject>()) gravity->EnableGravity(value);
}

}  // namespace

void SnapperHolder::Start() {
  OrderedObject::Start();
  if (Snapper* preset = m_SnapObject.get()) {
    preset->set_m_InTrigger(preset->m_InTrigger() + 1);
    SnapPreset(*preset);
    Engine::Handle<SnapperHolder> self(this);
    // This event serves until the first hand-back removes it; after that OnOverlapEnter supplies
    // the Up event. It reads m_SnapObject when it fires, so an emptied slot ignores it.
    preset->AddEvent(
        ActionType::Up, gameObject(),
        [self] {
          if (self && self->m_SnapObject) self->SnapDelegate(self->m_SnapObject.get(), true);
        },
        kEventDistance);
  }
  auto* body = GetComponent<Engine::Rigidbody2D>();
  if (!body) body = gameObject()->AddComponent<Engine::Rigidbody2D>();
  body->set_bodyType(Engine::RigidbodyType2D::Kinematic);
}

bool SnapperHolder::PassesFilter(const Engine::Collider2D& c) const {
  const Engine::GameObject* other = c.gameObject();
  if (m_SnapTags.empty()) return other->name() == m_SnapName;
  return std::find(m_SnapTags.begin(), m_SnapTags.end(), other->tag()) != m_SnapTags.end();
}

void SnapperHolder::OnOverlapEnter(Engine::Collider2D* c) {
  if (!c || !PassesFilter(*c) || m_HoldingObject) return;
  auto* snapper = c->GetComponent<Snapper>();
  if (!snapper || !snapper->m_Pressed || HasChild(snapper->transform())) return;
  const Engine::Transform* carrier = transform()->parent();
  const Engine::Transform* other = c->transform();
  // Taking its own parent or grandparent would make the slot the parent of its own ancestor, a
  // cycle in the hierarchy.
  if (carrier && (carrier == other || carrier->parent() == other)) return;
  AddSnappEvent(snapper);
}

void SnapperHolder::OnOverlapStay(Engine::Collider2D* c) {
  // The repeat catches an object that was not yet pressed when it entered. The timer starts at 0,
  // which is not below 0, so the first step only counts down.
  if (m_Timer < 0) {
    OnOverlapEnter(c);
    m_Timer = kOverlapCheckSeconds;
  } else {
    m_Timer -= Engine::Time::fixedDeltaTime();
  }
}

void SnapperHolder::OnOverlapExit(Engine::Collider2D* c) {
  if (!c || !PassesFilter(*c) || m_HoldingObject) return;
  auto* snapper = c->GetComponent<Snapper>();
  if (snapper && snapper->m_Pressed) RemoveSnapDelegate(snapper);
}

void SnapperHolder::AddSnappEvent(Snapper* go) {
  if (!go) return;
  Engine::Handle<SnapperHolder> self(this);
  Engine::Handle<Snapper> snapper(go);
  go->AddEvent(
      ActionType::Up, gameObject(),
      [self, snapper] {
        if (!self || !snapper) return;
        self->SnapDelegate(snapper.get(), true);
        // Runs even when an override of SnapDelegate declines the object, so a hook that needs a
        // held object has to check m_HoldingObject.
        self->OnSnapped(snapper->gameObject());
      },
      kEventDistance);
}

void SnapperHolder::SnapDelegate(Snapper* go, bool withsound) {
  if (!go) return;
  Engine::Handle<SnapperHolder> self(this);
  Engine::Handle<Snapper> snapper(go);
  Hold(*go, withsound, [self, snapper] {
    if (self) self->Release(snapper.get());
  });
}

// The release action must end in RemoveSnapDelegate; otherwise gravity and ordering stay off and
// the slot stays closed.
void SnapperHolder::Hold(Snapper& go, bool withsound, ActionDelegate release) {
  EnableGravity(go, false);
  go.EnableOrder(false);
  m_HoldingObject = true;
  MoveToHolder(go.gameObject(), go.m_Offset + m_MyOffset, withsound);
  go.AddEvent(ActionType::Down, gameObject(), std::move(release), kEventDistance);
  m_SnapObject = &go;
  go.m_Parent = this;
}

// The hook comes first, while the object is still linked to the slot. RemoveSnapDelegate must
// precede OnOverlapEnter, which returns at once while m_HoldingObject is set and also rejects a
// child of the slot.
void SnapperHolder::Release(Snapper* go) {
  if (!go) return;
  OnReleased(go->gameObject());
  RemoveSnapDelegate(go);
  OnOverlapEnter(go->GetComponent<Engine::Collider2D>());
}

void SnapperHolder::MoveToHolder(Engine::GameObject* g, Engine::Vector3 offset, bool withSound) {
  if (!g) return;
  auto* bottom = g->GetComponent<ObjectBottom>();
  Engine::Vector3 center = bottom ? bottom->m_Center : Engine::Vector3::zero;
  Engine::Vector3 slot = transform()->position();
  // With the slot at x 5, a centre of 0.5 and an offset of 0.2, the target x is 4.7, which brings
  // the bottom to 5.2; smaller z is nearer the front.
  Engine::Vector3 target(slot.x - center.x + offset.x, slot.y - center.y + offset.y,
                         slot.z - kDepthInFront - center.z + offset.z);
  g->transform()->SetParent(transform());
  TweenPosition* move = TweenPosition::Begin(g, kMoveSeconds, target, true);
  move->method = PropertyTween::Method::EaseInOut;
  // The move follows game time, so it stands still at time scale 0.
  move->ignoreTimeScale = false;
  if (withSound) move->onFinished.AddListener([] { PlayGameSound(SoundType::WearClothes); });
}

// Also called from OnOverlapExit for an object that was merely waiting, so it must work on one
// that was never held.
void SnapperHolder::RemoveSnapDelegate(Snapper* go) {
  if (!go) return;
  go->RemoveEvent(ActionType::Up, gameObject());
  go->RemoveEvent(ActionType::Down, gameObject());
  auto* character = go->GetComponent<Character>();
  bool inactive = !go->gameObject()->activeInHierarchy();
  if (character && (character->m_InGUI || inactive)) {
    if (inactive) Engine::Console::Log("cannot change parrent");
  } else {
    // When no floor is found the object keeps its present parent, yet ordering and gravity still
    // come back on.
    if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
      go->transform()->SetParent(floor->transform());
    go->EnableOrder(true);
    EnableGravity(*go, true);
  }
  go->m_Parent = nullptr;
  m_SnapObject = nullptr;
  m_HoldingObject = false;
}

// Goes through the virtual SnapDelegate, so a condition added by an override applies to presets
// too.
void SnapperHolder::SnapPreset(Snapper& preset) { SnapDelegate(&preset, false); }

void SnapperHolder::OnSnapped(Engine::GameObject* /*g*/) {}

void SnapperHolder::OnReleased(Engine::GameObject* /*g*/) {}

bool SnapperHolder::HasChild(const Engine::Transform* t) const { return t && t->parent() == transform(); }

void SnapperHolder::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_MyOffset", m_MyOffset);
  v("m_HoldingObject", m_HoldingObject);
  v("m_SnapTags", m_SnapTags);
  v("m_SnapName", m_SnapName);
  v("m_SnapObject", m_SnapObject);
}
