#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The back-button window, on the root of the template "BackPanel". Main thread only.
class BackWindow : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BackWindow";
};
