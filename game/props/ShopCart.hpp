#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/Snapper.hpp"

class TweenRotation;

// The shopping bag: its handle ("ShopBagHolder") swings up while the child carries it and stays up
// when a character takes it in hand; it also fits bag slots. Main thread only.
class ShopCart : public Snapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ShopCart";

  static constexpr float kHandleUp = 90;

  // The rotation tween of the handle.
  Engine::Handle<TweenRotation> m_RotationTween;

  // The handle's tween found, then the snapper's start.
  void Start() override;
  // The bag upright, the handle up, then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The handle down unless the bag, held in the arms, is being given to a character's trigger; then
  // the base up.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // The handle from down (0) to up (90 degrees about z) with pickup, else back, from its start.
  void AnimateHolder(bool pickup);
};
