#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/TransformStruct.hpp"
#include "game/props/InstrumentMount.hpp"

namespace Engine {
class Transform;
}

// A held instrument with a bow: while it is held, the bow (child "Stick") shows in the character's
// left hand with the pose m_StickTransform; taken off, it goes back under the violin, hidden. Main
// thread only.
class Violin : public InstrumentMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Violin";

  static constexpr std::string_view kStick = "Stick";

  // Found at start.
  Engine::Handle<Engine::Transform> m_Stick;
  TransformStruct m_StickTransform;

  void Start() override;
  // The instrument's visual, then the bow into the wearer's left hand, shown.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The instrument's reset, then the bow back under the violin, hidden.
  void ResetVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
