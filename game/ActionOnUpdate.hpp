#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "game/ActionDelegate.hpp"

// Runs m_Action, when other code has set it, each time it is enabled; despite its name it does no
// per-frame work. Main thread only.
class ActionOnUpdate : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ActionOnUpdate";

  ActionDelegate m_Action;

  void OnEnable() override;
};
