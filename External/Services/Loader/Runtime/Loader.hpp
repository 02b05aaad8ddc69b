#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The loading screen, on the root of the template "Loader". Main thread only.
class Loader : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Loader";
};
