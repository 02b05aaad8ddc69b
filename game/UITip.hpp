#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace Engine {
class Image;
}
class TweenAnchorPosition;
class TweenScale;

// The pointer hint on the character-selection button: shown 5 s after start (its image, position
// and scale tweens switched on) and shrunk away 5 s later, until the button has once been pressed
// ("ClickedOnCharSelection" in the preferences); from then on it switches itself off at start.
// Main thread only.
class UITip : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "UITip";

  static constexpr std::string_view kClickedKey = "ClickedOnCharSelection";
  static constexpr float kShowAfterSeconds = 5, kHideAfterSeconds = 5;

  Engine::Handle<Engine::Image> m_Image;
  Engine::Handle<TweenAnchorPosition> m_TweenPos;
  Engine::Handle<TweenScale> m_TweenScale;

  void Start() override;
  // Notes the press in the preferences and hides the pointer.
  void SetClicked();
  // Whether the button was ever pressed: the preference exists.
  static bool IsClicked();
  // Shrinks the pointer from scale 2 to 0, then switches the object off.
  void HidePointer();

 private:
  Engine::Routine ShowThenHide();
};
