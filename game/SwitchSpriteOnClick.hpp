#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class Routine;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

// A lamp-like object: a click shows the clicked sprite and, after m_DeactivateTime seconds of game
// time (when above 0), the idle one again; a new click restarts the wait. Main thread only.
class SwitchSpriteOnClick : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SwitchSpriteOnClick";

  // Found at start.
  Engine::Handle<Engine::SpriteRenderer> m_Renderer;
  Engine::Handle<Engine::Sprite> m_IdleSprite;
  Engine::Handle<Engine::Sprite> m_ClickedSprite;
  float m_DeactivateTime = 0;

  void Start() override;
  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine ShowIdleLater();
  void Show(Engine::Sprite* sprite);

  Engine::RoutineHandle m_Timer;
};
