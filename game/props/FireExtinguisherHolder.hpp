#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// The extinguisher's wall hook: tells an extinguisher (tagged "FireExtinguisher") while it overlaps
// the hook's trigger. Main thread only.
class FireExtinguisherHolder : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FireExtinguisherHolder";
  static constexpr std::string_view kTag = "FireExtinguisher";

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

 private:
  static void Mark(Engine::Collider2D* other, bool inTrigger);
};
