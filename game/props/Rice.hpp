#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

// The rice dish of the sushi: an ingredient released on it (reach 1) is used up and the dish shows
// the matching topping among its direct children, only that one. Main thread only.
class Rice : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Rice";

  static constexpr float kEventDistance = 1;

  // A gravity object is offered the pairs "Sushi" → "Cheese", "Shrim" → "Shrims", "Brocol" →
  // "Brocol", "Mushroom" → "Mushroom", in this order (the first match's event stays).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // The dish's event leaves any gravity object.
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // When obj's name contains triggerName: an Up event on it (keyed by the dish, reach 1) that
  // destroys it and shows exactly the child objectName.
  void ActivateObject(Engine::GameObject* obj, std::string_view triggerName, std::string_view objectName);
};
