#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

// A collider on a child of an interactive object that passes its touches on: its down, stay, up and
// click actions call the same action of every component of m_Parent, in order, with the same touch
// position, and do nothing else. Main thread only.
class ChildCollider : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ChildCollider";

  // The targets; when empty at start, every InteractableObject of the parent object.
  std::vector<Engine::Handle<InteractableObject>> m_Parent;

  void Start() override;
  void ActionDown(Engine::Vector3 mousePosition) override;
  void ActionUp(Engine::Vector3 mousePosition) override;
  void ActionStay(Engine::Vector3 mousePosition) override;
  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  template <class Action>
  void Forward(Action action);
};
