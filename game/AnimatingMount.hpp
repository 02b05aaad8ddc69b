#pragma once
#include <string>
#include <string_view>

#include "game/MountRefactor.hpp"

// An item that poses its wearer: while worn, the wearer's animator bool m_AnimationStateName is set,
// and with m_LockingAnimation the wearer holds the animation lock, which refuses further animating
// items. Main thread only.
class AnimatingMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AnimatingMount";

  bool m_LockingAnimation = false;
  std::string m_AnimationStateName;

  // The base visual, then the wearer's state on (and its lock, with m_LockingAnimation) when the
  // state has a name.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The base reset, then the wearer's lock cleared (with m_LockingAnimation) and its state off.
  void ResetVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
