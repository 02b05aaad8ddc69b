#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// Shows the shell's popups, on the root of the template "PopupManager". Main thread only.
class PopupManager : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupManager";

  // The camera-space parent of the popups; set by the start-up registry before it registers the manager.
  Engine::Handle<Engine::Transform> maybeCameraScreenSpaceParent;
};
