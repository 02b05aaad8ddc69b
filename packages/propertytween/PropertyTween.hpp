#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/AnimationCurve.hpp"
#include "support/EnumTraits.hpp"

// The per-frame property tween, base of the tweens that drive one property (a position, a scale, a
// rotation, ...). Every frame while enabled, once `delay` seconds have passed since it started, it
// moves its factor toward 1 by the frame's time over `duration` (toward 0 while playing in reverse),
// shapes it with `method`, then with `animationCurve`, and hands the result to the kind's OnUpdate.
// At the end a Once tween applies its end, disables itself and then runs onFinished; a Loop tween
// starts over; a PingPong tween turns round. It runs on unscaled time while ignoreTimeScale is set
// (the default), else on scaled game time. A duration of 0 or less ends at the next update.
class PropertyTween : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PropertyTween";

  enum class Method : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
  enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };

  Method method = Method::Linear;
  Style style = Style::Once;
  // The straight line from (0, 0) to (1, 1) by default; a curve without keys is left out.
  Engine::AnimationCurve animationCurve;
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  // Runs when a Once tween has reached its end and disabled itself; a listener may remove itself.
  Engine::EngineEvent<> onFinished;

  bool mStarted = false;
  float mFactor = 0;
  // The factor's change per second: negative while playing in reverse.
  float mAmountPerDelta = 1000;

  // 1 / duration with the current direction's sign, ±1000 for a duration of 0 or less.
  float amountPerDelta();
  // Applies the factor (clamped to 0..1, then shaped) at once.
  void Sample(float factor, bool isFinished);
  // Back to the start of the current direction (factor 0 forward, 1 in reverse), applied, with the
  // delay to wait out again.
  void ResetToBeginning();
  // Sets the direction and enables the tween; a tween that was disabled waits out its delay again.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  // The T of the object that is not pending destroy, or a new one, restarted with the duration:
  // factor 0, not started, forward, style Once, the straight curve, no finished actions, enabled.
  // Null for a null object.
  template <class T>
    requires std::derived_from<T, PropertyTween>
  static T* Begin(Engine::GameObject* go, float duration) {
    if (!go) return nullptr;
    T* tween = nullptr;
    for (T* candidate : go->GetComponents<T>())
      if (!candidate->isPendingDestroy()) {
        tween = candidate;
        break;
      }
    if (!tween) tween = go->AddComponent<T>();
    if (tween) tween->Restart(duration);
    return tween;
  }

  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  PropertyTween() = default;
  // Drives the kind's property with the shaped factor.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  // The kinds' Begin forms toward a target: Begin<T>, then `prepare` (settings that decide where the
  // tween starts), `from` = the kind's current value (`start()`), `to` = the target; a duration of 0
  // or less applies the end at once and leaves the tween disabled.
  template <class T, class V, class Prepare>
  static T* BeginToward(Engine::GameObject* go, float duration, V target, Prepare prepare) {
    T* tween = Begin<T>(go, duration);
    if (!tween) return nullptr;
    prepare(*tween);
    tween->from = tween->start();
    tween->to = target;
    tween->EndAtOnceIfInstant();
    return tween;
  }
  template <class T, class V>
  static T* BeginToward(Engine::GameObject* go, float duration, V target) {
    return BeginToward<T>(go, duration, target, [](T&) {});
  }
  void EndAtOnceIfInstant();

 private:
  void Restart(float duration);

  float startTime_ = 0;
  float durationSeen_ = -1;
};

template <>
struct Support::EnumTraits<PropertyTween::Method> {
  static constexpr std::string_view fullName = "PropertyTween+Method";
  static constexpr std::array<std::pair<PropertyTween::Method, std::string_view>, 6> members{{
      {PropertyTween::Method::Linear, "Linear"},
      {PropertyTween::Method::EaseIn, "EaseIn"},
      {PropertyTween::Method::EaseOut, "EaseOut"},
      {PropertyTween::Method::EaseInOut, "EaseInOut"},
      {PropertyTween::Method::BounceIn, "BounceIn"},
      {PropertyTween::Method::BounceOut, "BounceOut"},
  }};
};

template <>
struct Support::EnumTraits<PropertyTween::Style> {
  static constexpr std::string_view fullName = "PropertyTween+Style";
  static constexpr std::array<std::pair<PropertyTween::Style, std::string_view>, 3> members{{
      {PropertyTween::Style::Once, "Once"},
      {PropertyTween::Style::Loop, "Loop"},
      {PropertyTween::Style::PingPong, "PingPong"},
  }};
};
