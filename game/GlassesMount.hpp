#pragma once
#include <string_view>

#include "game/MountRefactor.hpp"

// Glasses: worn under the head's "Eyes", at the height of the open eyes ("EyesOpen", beside "Eyes").
class GlassesMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GlassesMount";

  // Under t's child "Eyes"; nothing when t or "Eyes" is missing.
  void SetParent(Engine::Transform* t) override;
  // Mounted with the rotation and scale of the settings at (px, the local height of "EyesOpen", pz),
  // colliders off; m_Trigger is left as it is.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
};
