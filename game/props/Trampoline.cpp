/*
 * Puts a snapped object on the trampoline and takes it off at the next touch. SnapDelegate sets
 * the lock, visuals, gravity, ordering and held slot and adds a Down event; ReleaseJumper, run by
 * that event, reverses them, so a change to one usually needs its counterpart in the other.
 * m_Animating keeps the state for OnEnable.
 */
#include "game/props/Trampoline.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/Character.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"

void Trampoline::OnEnable() {
  AnimationSnapper::OnEnable();
  if (!m_Animating) return;
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool(kJumping, true);
}

void Trampoline::AddSnappEvent(Snapper* snapper) {
  if (snapper) SnapOnRelease(*snapper, kSnapReach, {});
}

void Trampoline::SnapDelegate(Snapper* snapper, bool withSound) {
  if (!snapper) return;
  // A snapper without a Character still jumps; only the lock and the expression are left out.
  auto* character = snapper->GetComponent<Character>();
  if (character) character->m_LockedAnimation = true;
  SetJumping(true);
  m_Animating = true;
  if (character) character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
  if (auto* gravity = snapper->GetComponent<GravityObject>()) gravity->EnableGravity(false);
  snapper->EnableOrder(false);
  m_HoldingObject = true;
  SnapperHolder::MoveToHolder(snapper->gameObject(), snapper->m_Offset + m_MyOffset, withSound);
  // Handles rather than raw pointers go into the callback, so a touch after either object is gone
  // does nothing.
  Engine::Handle<Trampoline> self(this);
  Engine::Handle<Snapper> jumper(snapper);
  snapper->AddEvent(
      ActionType::Down, gameObject(),
      [self, jumper] {
        if (self && jumper) self->ReleaseJumper(jumper.get());
      },
      kReleaseReach);
  m_SnapObject = snapper;
  snapper->m_Parent = this;
}

void Trampoline::ReleaseJumper(Snapper* snapper) {
  auto* character = snapper->GetComponent<Character>();
  if (character) character->m_LockedAnimation = false;
  SetJumping(false);
  if (character) character->SetAnimatorState(m_StateName, false);
  if (auto* gravity = snapper->GetComponent<GravityObject>()) gravity->EnableGravity(true);
  snapper->EnableOrder(true);
  m_HoldingObject = false;
  OnReleased(snapper->gameObject());
  // This runs inside the very event it removes. The lines below use only this and the parameter,
  // not the callback's captures, which may go with the event.
  snapper->RemoveEvent(ActionType::Down, gameObject());
  // Comes after m_HoldingObject is cleared, so a jumper still over the trampoline is checked
  // against a free holder.
  OnOverlapEnter(snapper->GetComponent<Engine::Collider2D>());
  m_Animating = false;
}

void Trampoline::SetJumping(bool value) {
  // A particle child that isn't found is skipped.
  for (std::string_view name : {kParticle1, kParticle2})
    if (Engine::Transform* particle = transform()->Find(name)) particle->gameObject()->SetActive(value);
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool(kJumping, value);
}

void Trampoline::VisitFields(Engine::FieldVisitor& v) {
  AnimationSnapper::VisitFields(v);
  v("m_Animating", m_Animating);
}
