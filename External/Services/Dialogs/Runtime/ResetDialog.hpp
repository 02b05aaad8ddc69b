#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The reset dialog, on the root of the template "ResetDialog". Main thread only.
class ResetDialog : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ResetDialog";
};
