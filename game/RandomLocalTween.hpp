#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"

class TweenLocalPosition;

// Wanders its object between the local positions of m_Positions with its TweenLocalPosition, each
// move to another random entry than the last, at 100 units of height per second. With one position
// it moves there once and stops; with none, or without the tween, it does not move. Main thread
// only.
class RandomLocalTween : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RandomLocalTween";

  static constexpr float kUnitsPerSecond = 100;

  std::vector<Engine::Vector3> m_Positions;
  int32_t m_LastIndex = 0;
  Engine::Handle<TweenLocalPosition> m_Tween;

  // Takes the tween and starts moving.
  void Start() override;
  // The next move, from where the object is; its end starts the one after.
  void StartMoving();
  // The current move ends; no new one starts.
  void StopAnimation();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // A random entry other than the last one (the only one when there is one).
  Engine::Vector3 GetPosition();
};
