#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// A component that shows content in the current language; Translate rewrites it when needed.
class LocalizedComponent : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LocalizedComponent";
  virtual void Translate() = 0;
};
