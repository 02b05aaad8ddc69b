#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class TweenScale;
namespace Engine {
class Collider2D;
}

// The kitchen fire: its flames (the scale tweens of its direct children) follow a size factor that
// starts at 0.1, settles at 0.2, grows by 0.4 (to at most 1.4) for every log tagged "Log" released
// into it and, once no log came for 3 s, shrinks by 0.1 a second. The flames ease toward the factor
// by at most a unit a second. Main thread only.
class FlameResizer : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FlameResizer";

  static constexpr float kEventDistance = 5;
  static constexpr float kMin = 0.2f, kMaxDecayed = 1.3f, kMax = 1.4f;
  static constexpr float kLogStep = 0.4f, kDecayStep = 0.1f;
  static constexpr float kLogSeconds = 3, kDecaySeconds = 1;

  float m_Multiplier = 0.1f;
  // Seconds until the next decay step.
  float m_Timer = 5;
  std::vector<Engine::Handle<TweenScale>> m_Tweens;
  // The y of each tween's start and target scale as found at start.
  std::vector<float> m_InitMinValue;
  std::vector<float> m_InitMaxValue;

  // Records the flames' tweens, then applies the sizes.
  void Start() override;
  // The decay countdown or step, then the sizes.
  void Update() override;
  // A log waits for its release into the fire (reach 5), which feeds it.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // Each flame's scales move toward their recorded sizes times the factor, by the frame time.
  void AppleFlamesSize();
  // A log: the factor + 0.4 (0.2 to 1.4), the decay 3 s away.
  void IncreaseFlames();
  // The factor − 0.1 (0.2 to 1.3), the next decay 1 s away.
  void DecreaseFlames();

  void VisitFields(Engine::FieldVisitor& v) override;
};
