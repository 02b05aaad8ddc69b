#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace Engine {

// Turns its object about z at a steady speed.
class Spinner : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Spinner";
  float degreesPerSecond = 90.0f;
  void Update() override;
};

// Switches its first child on and off every half second, and reports once a second.
class Blinker : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Blinker";
  static void RegisterMessages(MessageTable& table) { table.Add("Report", &Blinker::Report); }
  int32_t blinks = 0;
  void Start() override;
  void Report();

 private:
  Routine Blink();
};

// A small scene for the runner: a spinning lamp post whose lamp blinks.
GameObject* BuildDemoScene();

}  // namespace Engine
