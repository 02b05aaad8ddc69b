#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The splash screen, on the root of the template "SplashScreen". Main thread only.
class SplashScreen : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SplashScreen";
};
