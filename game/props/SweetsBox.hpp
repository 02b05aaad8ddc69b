#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

// The sweets box: a tap pushes out one bag of sweets, then the box waits until one of its bags is
// touched. Main thread only.
class SweetsBox : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SweetsBox";

  bool m_CanCreate = true;
  // The inactive bag "SweetsReference" below it, with its push-out tween, animation and gravity.
  Engine::Handle<Engine::GameObject> m_SweetsReference;

  // Finds "SweetsReference", then the ordered object's start.
  void Start() override;
  // While ready: the sound, a bag, and waiting; then the base click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // A bag under the box that plays its animation and orders itself once pushed out; touching it
  // makes the box ready again. Nothing without the reference.
  void CreateSweets();

  void VisitFields(Engine::FieldVisitor& v) override;
};
