#pragma once
#include <string_view>

#include "game/CharacterTrigger.hpp"

// The head, which props also use to find a head: putting an item on with the expression also
// sounds WearClothes and shows the ClothesWear particle.
class HatTrigger : public CharacterTrigger {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HatTrigger";

  static constexpr float kParticleSeconds = 2;

  // The base mount; with playExpression, the sound and the particle 0.2 in front of the item.
  void MountObject(MountRefactor* mount, bool playExpression) override;
};
