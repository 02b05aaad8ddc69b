#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/AnimatingMount.hpp"

namespace Engine {
class Animator;
}

// A toy that animates itself while a character holds it: its animator's "InHands" is on while it is
// held (the animator runs only then, with m_DisablinAnimator), it may hold the holder's animation
// lock, and it sits under the holder's "Body1". Main thread only.
class SelfAnimating : public AnimatingMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SelfAnimating";

  static constexpr std::string_view kInHands = "InHands";
  static constexpr std::string_view kBody = "Body1";

  bool m_LockAnimation = false;
  bool m_DisablinAnimator = true;
  // Found at start.
  Engine::Handle<Engine::Animator> m_Animator;

  // The mount's start, then the animator, disabled with m_DisablinAnimator.
  void Start() override;
  // The animating mount's step, then the lock, the animator on and "InHands" true.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The base reset, then the animator off, "InHands" false and the lock cleared.
  void ResetVisual(CharacterTrigger* trigger) override;
  // Under "Body1" of the trigger's parent (the character's body root); under t without one.
  void SetParent(Engine::Transform* t) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void SetAnimatorBool(std::string_view name, bool value);
};
