#pragma once
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "game/InteractableObject.hpp"

// The disco ball's switch: a tap turns the ball (m_Light) on or off: its spin, its colour and its
// lights (m_Light's children), with the DiscoOn or DiscoOff sound. It starts off. Main thread only.
class DiscoBallClick : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DiscoBallClick";

  Engine::Color m_EnabledColor = Engine::Color::white;
  Engine::Color m_DisabledColor = Engine::Color::white;
  bool m_Enabled = false;
  Engine::Handle<Engine::GameObject> m_Light;

  // Enabled, the ordered object's start, then a silent toggle: off.
  void Start() override;
  // The normal click, then a toggle with its sound.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // m_Enabled flips; the Rotate on m_Light flips, its mesh renderer takes the state's colour and its
  // children show exactly while enabled.
  void Toggle(bool withSound);

  void VisitFields(Engine::FieldVisitor& v) override;
};
