#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// The boot scene's starter of the game: when it starts it sets 50 frames per second and hands the
// state machine the first state (InitialState). Without a StateManager it logs an error and starts
// nothing. Main thread only.
class LevelLoader : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LevelLoader";
  static constexpr int32_t kFrameRate = 50;

  void Start() override;
};
