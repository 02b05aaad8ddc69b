#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The shell's state machine, on the root of the template "State". Main thread only.
class StateManager : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "StateManager";
};
