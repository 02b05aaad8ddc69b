#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// Handles the back button, on the root of the template "BackManager". Main thread only.
class BackManager : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BackManager";
};
