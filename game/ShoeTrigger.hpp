#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/CharacterTrigger.hpp"

class ShoeMount;
namespace Engine {
class Transform;
}

// The feet: a pair of shoes goes onto both legs; a removed pair is put down at once under the feet.
class ShoeTrigger : public CharacterTrigger {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ShoeTrigger";

  static constexpr std::string_view kLeftLegPath = "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1";
  static constexpr std::string_view kRightLegPath = "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1";
  static constexpr float kBelowFeet = 0.3f;

  Engine::Handle<ShoeMount> m_CurrentShoe;
  Engine::Handle<Engine::Transform> m_LeftLeg;
  Engine::Handle<Engine::Transform> m_RightLeg;

  // The legs found on the character, a preset pair initialised, then the base start.
  void Start() override;
  // At once at the ordered position (layer Idle, the character's floor) of the trigger's position
  // 0.3 lower, less the object's bottom.
  void TweenMountDown(Engine::GameObject* object, Engine::Vector3 offset) override;
};
