/*
 * Adds an animator pose, and optionally the animation lock, to the base mount visual. Applying and
 * resetting are mirror steps on the same wearer, each built around the base class's own work.
 */
#include "game/AnimatingMount.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"

void AnimatingMount::ApplyMountVisual(CharacterTrigger* trigger) {
  MountRefactor::ApplyMountVisual(trigger);
  Character* wearer = Wearer();
  // An empty state name returns before the lock is reached, so applying a mount without a pose
  // does not lock the wearer.
  if (!wearer || m_AnimationStateName.empty()) return;
  wearer->SetAnimatorState(m_AnimationStateName, true);
  if (m_LockingAnimation) wearer->m_LockedAnimation = true;
}

void AnimatingMount::ResetVisual(CharacterTrigger* trigger) {
  // The wearer is read before the base reset forgets the trigger.
  Character* wearer = trigger ? trigger->m_Parent.get() : Wearer();
  MountRefactor::ResetVisual(trigger);
  if (!wearer) return;
  if (m_LockingAnimation) wearer->m_LockedAnimation = false;
  if (!m_AnimationStateName.empty()) wearer->SetAnimatorState(m_AnimationStateName, false);
}

void AnimatingMount::VisitFields(Engine::FieldVisitor& v) {
  MountRefactor::VisitFields(v);
  v("m_LockingAnimation", m_LockingAnimation);
  v("m_AnimationStateName", m_AnimationStateName);
}
