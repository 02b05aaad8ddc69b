#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/props/SelfAnimating.hpp"

namespace Engine {
class AudioSource;
}

// The hoop toy: it spins with its sound while held, lands squashed (y scale 0.6) and is full size
// again when picked up. Main thread only.
class Circle : public SelfAnimating {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Circle";

  static constexpr Engine::Vector3 kLanded{1, 0.6f, 1};

  // The gravity object's down, then unit scale.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The self-animating step, then its source plays.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The self-animating step, then its source stops.
  void ResetVisual(CharacterTrigger* trigger) override;
  // The gravity object's drop sound, then the squash.
  void DropSound() override;

 private:
  Engine::AudioSource* Source() const;
};
