#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The grown-ups icon, on the root of the template "GrownUpsIcon". Main thread only.
class GrownUpsIcon : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GrownUpsIcon";
};
