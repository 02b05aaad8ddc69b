#pragma once
#include <string>
#include <string_view>

#include "game/MountOnly.hpp"

// A jewellery piece that hangs only on display holders named m_TargetName, one piece a holder: a
// holder slot it hangs on counts as holding. A piece preset on a holder hangs there from the start.
// Main thread only.
class JeweleryMountOnly : public MountOnly {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "JeweleryMountOnly";

  // The name a holder must have.
  std::string m_TargetName;

  // The base start; a preset mount is applied without sound.
  void Start() override;
  // Pressed, not mounted, g not a target yet, named m_TargetName and not a slot holding something.
  bool CanAddToTarget(Engine::GameObject* g) override;
  // The base pose; WearClothes withsound; a holder slot now holds.
  void ApplyMountVisual(bool withsound) override;
  // The base, then the holder slot no longer holds.
  void ResetVisual() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
