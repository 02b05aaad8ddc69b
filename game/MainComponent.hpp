#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// The base of the game's managers: App calls Init on each when the game scene is created, in a fixed
// order (App.hpp). LateInit has no caller; both are empty here. Main thread only.
class MainComponent : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MainComponent";

  virtual void Init() {}
  virtual void LateInit() {}
};
