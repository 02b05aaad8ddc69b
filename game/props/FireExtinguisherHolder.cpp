/*
 * Passes trigger overlaps on to the extinguisher as a flag, which it reads on release.
 */
#include "game/props/FireExtinguisherHolder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/props/FireExtinguisher.hpp"

void FireExtinguisherHolder::OnTriggerEnter2D(Engine::Collider2D* other) { Mark(other, true); }

void FireExtinguisherHolder::OnTriggerExit2D(Engine::Collider2D* other) { Mark(other, false); }

void FireExtinguisherHolder::Mark(Engine::Collider2D* other, bool inTrigger) {
  // Other colliders are dropped by tag before the component lookup; a tagged object without the
  // component is ignored too.
  if (!other || other->gameObject()->tag() != kTag) return;
  if (auto* extinguisher = other->GetComponent<FireExtinguisher>()) extinguisher->m_InTrigger = inTrigger;
}
