#pragma once
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The more-apps page, on the root of the template "MoreApps". Main thread only.
class MoreApps : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreApps";

  // The parental gate in front of the page's links; set by the start-up registry.
  KidLockRef kidLock;
};
