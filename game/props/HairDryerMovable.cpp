/*
 * Casts a ray from the dryer and animates the character whose hair or beard it meets. Spray takes
 * a target into m_LastTarget when it has none and drops it through Stop when the ray finds nothing
 * or another character; ActionUp drops it as well.
 */
#include "game/props/HairDryerMovable.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/Character.hpp"

namespace {

Engine::Animator* PartAnimator(Character& character, std::string_view path) {
  Engine::Transform* part = character.transform()->Find(path);
  return part ? part->GetComponent<Engine::Animator>() : nullptr;
}

}  // namespace

void HairDryerMovable::Spray() {
  Engine::Vector3 from = transform()->position();
  // The direction is fixed along the world's x axis, so turning the dryer does not turn the blow.
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({from.x, from.y}, {1, 0}, kBlowReach, m_CharacterLayer);
  if (!hit) {
    Stop();
    return;
  }
  const std::string& part = hit.collider()->gameObject()->name();
  if (part != "HairTrigger" && part != "BeardParent") return;
  auto* character = hit.collider()->GetComponentInParent<Character>();
  // A target already held is either kept or dropped in this call. When the ray has moved to
  // another character, Stop clears the old one here and the new one can be taken on a later Spray.
  if (m_LastTarget) {
    if (m_LastTarget.get() != character)
      Stop();
    else if (m_Loop)
      StartLoop();
    return;
  }
  if (!character) return;
  m_LastTarget = character;
  character->PlayFacialExpression(m_SprayEmotion, Engine::Color(0, 0, 0, 0));
  if (Engine::Animator* hair = PartAnimator(*character, kHairPath)) hair->Play("HairAnimation");
  if (Engine::Animator* eyes = PartAnimator(*character, Character::kEyes)) eyes->SetBool("Close", true);
}

void HairDryerMovable::ActionUp(Engine::Vector3 mousePosition) {
  // The target is restored before the base class handles the release.
  Stop();
  Parfume::ActionUp(mousePosition);
}

void HairDryerMovable::Stop() {
  // With no target, or one that has been destroyed, there is nothing to restore and only the
  // handle is cleared.
  if (Character* character = m_LastTarget.get()) {
    if (Engine::Animator* hair = PartAnimator(*character, kHairPath)) hair->Play("Idle");
    if (Engine::Animator* eyes = PartAnimator(*character, Character::kEyes)) eyes->SetBool("Close", false);
  }
  m_LastTarget = nullptr;
}
