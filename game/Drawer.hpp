#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"
#include "support/Delegate.hpp"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine
class TweenLocalPosition;

// A drawer: each click slides it open or shut with its local-position tween and sounds the open or
// close clip; its contents (the child "HoldParent") show while it is open and hide once it has
// shut. Main thread only.
class Drawer : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Drawer";

  Engine::Handle<Engine::AudioClip> m_OpenSound;
  Engine::Handle<Engine::AudioClip> m_CloseSound;
  // Found at start.
  Engine::Handle<Engine::AudioSource> m_Source;
  bool m_IsOpened = false;
  Engine::Vector3 m_OpenPosition;
  // The closed local position, taken at start.
  Engine::Vector3 m_StartPosition;
  // Found at start.
  Engine::Handle<TweenLocalPosition> m_DrawerTween;

  // The ordered object's start, then the source, the closed position and the tween.
  void Start() override;
  // Flips open or shut, the base click, then the sound of the new state.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Slides to the open or the closed position from the other one.
  void ToggleDrawer(bool open);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void ShowContents(bool value);

  // Hides the contents when the closing slide ends; removed again once run or when reopened.
  Support::Delegate<void()> m_HideOnClosed;
};
