#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "game/ActionDelegate.hpp"

// Runs m_Action, when other code has set it, each time it is enabled, and on ManualCall. Main thread
// only.
class ActionOnEnable : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ActionOnEnable";

  ActionDelegate m_Action;

  void OnEnable() override;
  void ManualCall();
};
