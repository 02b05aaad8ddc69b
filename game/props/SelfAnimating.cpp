/*
 * Ties a toy's animator and its holder's animation lock to being held: what ApplyMountVisual
 * switches on, ResetVisual switches off again, so a change to one needs its counterpart in the
 * other. The base class does the mounting itself and runs first in those steps, while SetParent
 * works out its target before handing it on.
 */
#include "game/props/SelfAnimating.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"

void SelfAnimating::Start() {
  AnimatingMount::Start();
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
  if (m_DisablinAnimator && m_Animator) m_Animator->set_enabled(false);
}

void SelfAnimating::ApplyMountVisual(CharacterTrigger* trigger) {
  AnimatingMount::ApplyMountVisual(trigger);
  Character* wearer = Wearer();
  if (m_LockAnimation && wearer) wearer->m_LockedAnimation = true;
  if (m_DisablinAnimator && m_Animator) m_Animator->set_enabled(true);
  SetAnimatorBool(kInHands, true);
}

// With a null trigger the holder comes from Wearer() instead. A toy without m_LockAnimation leaves
// the holder's lock as it is.
void SelfAnimating::ResetVisual(CharacterTrigger* trigger) {
  // The wearer is read before the base reset forgets the trigger.
  Character* wearer = trigger ? trigger->m_Parent.get() : Wearer();
  AnimatingMount::ResetVisual(trigger);
  if (m_DisablinAnimator && m_Animator) m_Animator->set_enabled(false);
  SetAnimatorBool(kInHands, false);
  if (m_LockAnimation && wearer) wearer->m_LockedAnimation = false;
}

// The body is looked up beside t, under t's parent, not below t itself; a null t goes to the base
// unchanged.
void SelfAnimating::SetParent(Engine::Transform* t) {
  Engine::Transform* root = t ? t->parent() : nullptr;
  Engine::Transform* body = root ? root->Find(kBody) : nullptr;
  AnimatingMount::SetParent(body ? body : t);
}

void SelfAnimating::SetAnimatorBool(std::string_view name, bool value) {
  if (m_Animator) m_Animator->SetBool(name, value);
}

void SelfAnimating::VisitFields(Engine::FieldVisitor& v) {
  AnimatingMount::VisitFields(v);
  v("m_LockAnimation", m_LockAnimation);
  v("m_DisablinAnimator", m_DisablinAnimator);
}
