#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The more-apps icon, on the root of the template "MoreAppsIcon". Main thread only.
class MoreAppsIcon : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsIcon";
};
