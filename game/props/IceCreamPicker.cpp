/*
 * Runs a dragged scoop through two states, empty and loaded, held in m_Picked. The trigger
 * callbacks keep m_Triggers, the overlapped tubs with a dwell time each, and ActionStay adds frame
 * time to the nearest one until Dig loads the scoop. Once loaded, Enter looks for a cone instead,
 * passes it the colour of the scoop's sprite and unloads if the cone accepts. Tubs and cones are
 * handled only while the object is pressed.
 */
#include "game/props/IceCreamPicker.hpp"

#include <algorithm>

#include "engine/animation/Animator.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectColor.hpp"
#include "game/props/IceCream.hpp"
#include "game/props/IceCreamPot.hpp"

void IceCreamPicker::Start() {
  GravityObject::Start();
  if (Engine::Transform* anim = transform()->Find("Anim")) m_Animator = anim->GetComponent<Engine::Animator>();
  if (Engine::Transform* ice = transform()->Find("Anim/IceCream"))
    m_IceSprite = ice->GetComponent<Engine::SpriteRenderer>();
}

void IceCreamPicker::ProcessMovement(Engine::Vector3 mousePosition) {
  if (!m_CanDrag) return;
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 target = camera->ScreenToWorldPoint(mousePosition) - m_StartDragOffset;
  if (m_CanOrderWhileDragging) target = GetOrderedPosition(target, ZLayer::Selected, m_Floor());
  // With a frame of 0.02 s the step is at most 2 units at the normal speed of 100, and 0.01 at the
  // slow speed of 0.5.
  transform()->set_position(
      Engine::Vector3::MoveTowards(transform()->position(), target, m_Speed * Engine::Time::deltaTime()));
}

void IceCreamPicker::ActionStay(Engine::Vector3 mousePosition) {
  GravityObject::ActionStay(mousePosition);
  IceCreamPot* nearest = GetNearestIce();
  if (!nearest) return;
  // GetNearestIce picks its result out of m_Triggers, so the entry is found and needs no end
  // check.
  auto entry = std::find_if(m_Triggers.begin(), m_Triggers.end(),
                            [nearest](const auto& trigger) { return trigger.first.get() == nearest; });
  if (m_Picked) {
    // A loaded scoop gathers no dwell over the nearest tub, so once emptied there it has to wait
    // the full 0.6 s again.
    entry->second = 0;
    return;
  }
  // Only the nearest tub gains time; the others keep theirs and go on from it when they become
  // nearest.
  entry->second += Engine::Time::deltaTime();
  if (entry->second > kDigSeconds) Dig(*nearest);
}

void IceCreamPicker::Dig(IceCreamPot& tub) {
  if (auto* flavour = tub.GetComponent<ObjectColor>()) SetColor(flavour->m_Color);
  StartRoutine(DecreaseSpeed());
  if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger("Pick");
  m_Picked = true;
  // Erasing invalidates the iterator ActionStay holds, so ActionStay must not use its entry after
  // calling Dig.
  std::erase_if(m_Triggers, [&tub](const auto& trigger) { return trigger.first.get() == &tub; });
}

void IceCreamPicker::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (m_Pressed) Enter(other);
}

void IceCreamPicker::Enter(Engine::Collider2D* other) {
  if (!m_Pressed || !other) return;
  if (auto* tub = other->GetComponent<IceCreamPot>(); tub && !m_Picked) {
    bool known = std::any_of(m_Triggers.begin(), m_Triggers.end(),
                             [tub](const auto& trigger) { return trigger.first.get() == tub; });
    if (!known) m_Triggers.emplace_back(tub, 0.0f);
  }
  if (auto* cone = other->GetComponent<IceCream>(); cone && m_Picked) {
    Engine::SpriteRenderer* ice = m_IceSprite.get();
    // Without a sprite the scoop counts as white. A refusal leaves it loaded, so a later contact
    // can try again.
    if (cone->AddIceCream(ice ? ice->color() : Engine::Color::white)) {
      if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger("Put");
      m_Picked = false;
    }
  }
}

// Repeats Enter for overlaps that gave no useful entry event, such as one begun before the press
// or a tub already under the scoop when it is emptied. The countdown is shared by all overlapped
// colliders.
void IceCreamPicker::OnTriggerStay2D(Engine::Collider2D* other) {
  m_TimerCollider -= Engine::Time::fixedDeltaTime();
  if (m_TimerCollider >= 0) return;
  Enter(other);
  m_TimerCollider = kRecheckSeconds;
}

void IceCreamPicker::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!m_Pressed || !other) return;
  if (auto* tub = other->GetComponent<IceCreamPot>())
    std::erase_if(m_Triggers, [tub](const auto& trigger) { return trigger.first.get() == tub; });
}

IceCreamPot* IceCreamPicker::GetNearestIce() {
  // Handles of destroyed tubs go first, since the loop below dereferences the remaining ones
  // without a test.
  std::erase_if(m_Triggers, [](const auto& trigger) { return !trigger.first; });
  IceCreamPot* nearest = nullptr;
  float best = 0;
  Engine::Vector3 at = transform()->position();
  for (const auto& [tub, seconds] : m_Triggers) {
    float distance = Engine::Vector3::Distance(at, tub->transform()->position());
    if (!nearest || distance < best) {
      nearest = tub.get();
      best = distance;
    }
  }
  return nearest;
}

void IceCreamPicker::SetColor(Engine::Color colour) {
  if (Engine::SpriteRenderer* ice = m_IceSprite.get()) ice->set_color(colour);
}

Engine::Routine IceCreamPicker::DecreaseSpeed() {
  m_Speed = kSlowSpeed;
  co_yield Engine::WaitForSeconds(kSlowSeconds);
  m_Speed = kNormalSpeed;
}

void IceCreamPicker::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Speed", m_Speed);
  v("m_Picked", m_Picked);
  v("m_TimerCollider", m_TimerCollider);
  v("m_Animator", m_Animator);
  v("m_IceSprite", m_IceSprite);
}
