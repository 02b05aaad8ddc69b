#pragma once
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

// The stage light's switch: a tap shows or hides its ray (the first child of m_Light), and the
// light sweeps (its rotation tween runs) exactly while the ray shows, with the Light2On or Light2Off
// sound. It starts with the ray flipped from the template. Main thread only.
class LightsClick : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LightsClick";

  Engine::Handle<Engine::GameObject> m_Light;
  // Found at start.
  Engine::Handle<Engine::GameObject> m_Ray;

  // The ordered object's start, the ray, then a silent toggle.
  void Start() override;
  // The normal click, then a toggle with its sound.
  void ActionClick(Engine::Vector3 mousePosition) override;
  void Toggle(bool withSound);

  void VisitFields(Engine::FieldVisitor& v) override;
};
