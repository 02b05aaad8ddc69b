#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Vector3.hpp"

class TweenPosition;
namespace Engine {
class GameObject;
class MessageTable;
class Transform;
}  // namespace Engine

// The intro screen's traffic: every 2 to 6 whole seconds one of its three cars, picked at random,
// drives from where it started to "Destination" and is switched off 2 s after it arrives. Main
// thread only.
class BackgroundCars : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BackgroundCars";
  static constexpr int32_t kMinWait = 2, kMaxWaitExclusive = 7;
  static constexpr float kParkedSeconds = 2;

  Engine::Handle<Engine::Transform> m_Destination;
  // The position tweens of "BGCar1", "BGCar2" and "BGCar3", and their world positions at start.
  std::vector<Engine::Handle<TweenPosition>> m_Cars;
  std::vector<Engine::Vector3> m_StartPositions;

  static void RegisterMessages(Engine::MessageTable& table);
  // Takes the destination and the cars (switched off), then the first drive's wait.
  void Start() override;
  // One random car drives; the next drive is scheduled when it arrives.
  void RandomCarDrive();
  // Switches g off after time seconds of game time.
  Engine::Routine DelayedDeactivation(Engine::Handle<Engine::GameObject> g, float time);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void ScheduleDrive();
};
