#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class ClothesMashineLogos;

// A button of the clothes machine: pressed it moves in to m_OnPosition, released it does its work
// and moves back to where it stood at start. Finds the sibling "Logos" display. Main thread only.
class ClothesMashineButton : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesMashineButton";
  static constexpr std::string_view kLogos = "Logos";

  Engine::Vector3 m_OffPosition;
  Engine::Vector3 m_OnPosition;
  Engine::Handle<ClothesMashineLogos> m_Logos;

  void Start() override;
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base up, the button's work, then back to m_OffPosition.
  void ActionUp(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // The sibling at the name; null without one.
  Engine::Transform* Sibling(std::string_view name) const;
  virtual void Work() = 0;
};
