#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

namespace Engine {
class Camera;
}

// Marks the game's main camera as a scene singleton. Main thread only.
class MainCamera : public InstanceComponent<MainCamera> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MainCamera";

  // The camera on the live MainCamera's object; null without either.
  static Engine::Camera* GetCamera();
};
