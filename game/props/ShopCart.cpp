/*
 * Swings the bag's handle by replaying one rotation tween in either direction. Picking up plays it
 * forwards; ActionUp plays it backwards unless the bag is going to a character, and decides this
 * before the base handles the release.
 */
#include "game/props/ShopCart.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/CharacterTrigger.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void ShopCart::Start() {
  if (Engine::Transform* handle = transform()->Find("ShopBagHolder"))
    m_RotationTween = handle->GetComponent<TweenRotation>();
  Snapper::Start();
}

void ShopCart::ActionDown(Engine::Vector3 mousePosition) {
  transform()->set_localEulerAngles(Engine::Vector3::zero);
  AnimateHolder(true);
  Snapper::ActionDown(mousePosition);
}

void ShopCart::ActionUp(Engine::Vector3 mousePosition) {
  const EventMap& ups = EventsOf(ActionType::Up);
  // Two things must hold: the bag has an ArmsUpMount, and some object among its Up events carries
  // a CharacterTrigger.
  bool givenToCharacter = GetComponent<ArmsUpMount>() && std::any_of(ups.begin(), ups.end(), [](const auto& entry) {
                            return entry.first && entry.first->template GetComponent<CharacterTrigger>();
                          });
  if (!givenToCharacter) AnimateHolder(false);
  Snapper::ActionUp(mousePosition);
}

void ShopCart::AnimateHolder(bool pickup) {
  if (!m_RotationTween) return;
  TweenRotation& tween = *m_RotationTween;
  tween.from = pickup ? Engine::Vector3::zero : Engine::Vector3(0, 0, kHandleUp);
  tween.to = pickup ? Engine::Vector3(0, 0, kHandleUp) : Engine::Vector3::zero;
  // Needed on every swing, because the finished tween would otherwise not start again from the new
  // from value.
  tween.ResetToBeginning();
  tween.set_enabled(true);
}
