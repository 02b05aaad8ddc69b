#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

// A wrapped present from the gift machine: two colours of m_BoxColors on its wrapping, the packed
// object inside (inactive); a tap on it, unless a character holds it up, bursts it and the object
// falls out with the scale it had. Main thread only.
class GiftBox : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GiftBox";

  static constexpr float kBurstSeconds = 0.4f;
  static constexpr float kBurstScale = 1.4f;
  static constexpr float kParticleSeconds = 2;

  // The packed object.
  Engine::Handle<Engine::GameObject> m_Object;
  // The packed object's local scale before it was wrapped.
  Engine::Vector3 m_Scale = Engine::Vector3::one;
  std::vector<Engine::Color> m_BoxColors;

  // The box's sprite and its first child's get random colours of m_BoxColors, the child's drawn
  // again until it differs when the list holds two distinct colours.
  void OnEnable() override;
  // The base click, then the burst unless the box's ArmsUpMount is mounted.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Swells, then gives the packed object back to the current floor (falling when it is a gravity
  // object) with a sparkle, and destroys the box.
  void Explode();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Release();
  bool HasTwoColours() const;
};
