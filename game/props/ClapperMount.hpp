#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/props/InstrumentMount.hpp"

namespace Engine {
class Transform;
}

// A two-part held instrument: while it is held, its second half (its first child) goes into the
// character's left hand with the pose m_MountPosition, m_MountRotation and the mount's scale, and
// comes back under the clapper when it is taken off. Main thread only.
class ClapperMount : public InstrumentMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClapperMount";

  Engine::Vector3 m_MountPosition;
  // Euler degrees.
  Engine::Vector3 m_MountRotation;
  // The first child and its local position, taken at start.
  Engine::Handle<Engine::Transform> m_SeconHand;
  Engine::Vector3 m_InitialPosition;

  void Start() override;
  // The instrument's visual, then the second half into the wearer's left hand.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The instrument's reset, then the second half back at m_InitialPosition, unturned, unit scale.
  void ResetVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
