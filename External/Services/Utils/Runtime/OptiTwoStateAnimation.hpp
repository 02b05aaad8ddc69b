#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/OTATimeEvent.hpp"
#include "External/Services/Utils/Runtime/OptiAnimationBase.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace Quillon::Services::Utils {

// An open/closed switch over the animation component's default clip: rests at the clip's start or
// end with the component disabled, and Play moves it to the other pose by setting the state's time
// by hand (its speed stays 0). While it moves, the progress callback gets the progress (0..1) once in
// the routine phase and once more, with the same value, at the end of the frame, and the time events
// are checked with it each time; at the end the component is disabled at the end of the frame and
// the end callback gets the state reached. Main thread only.
class OptiTwoStateAnimation final : public OptiAnimationBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OptiTwoStateAnimation";

  Engine::Handle<Engine::Animation> m_Animation;
  float m_Time = 0;                   // stored; no step reads it
  float m_Direction = 0;              // +1 forwards, -1 backwards
  bool m_MentDirection = false;       // the state last asked for: true = the end
  std::function<void(bool)> m_Method;     // end callback
  std::function<void(float)> m_PMethod;   // progress callback
  std::vector<std::shared_ptr<OTATimeEvent>> m_Events;
  float m_Speed = 1;

  // direction: true = towards the end. Asking again for the state last asked for does nothing unless
  // fast. fast: jumps to the pose (0.999 of the length, or 0) and disables the component at the end of
  // the frame, without running the end callback or changing the direction. Throws like
  // OptiAnimationSteps::DefaultClipState without the component or its clip.
  void Play(bool direction, bool fast);
  bool IsForwardDirection() const { return m_Direction > 0; }
  bool GetLastState() const { return m_MentDirection; }
  void SetAnimationEndMethod(std::function<void(bool)> method) { m_Method = std::move(method); }
  void SetAnimationProcessMethod(std::function<void(float)> method) { m_PMethod = std::move(method); }
  // Checked after the earlier events, in the order added.
  void AddEvent(std::shared_ptr<OTATimeEvent> event) { m_Events.push_back(std::move(event)); }
  void SetSpeed(float speed) { m_Speed = speed; }

  void Awake() override;
  // Jumps to the state last asked for (Play with fast).
  void OnEnable() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Once per frame: moves the time by the frame time × direction × m_Speed; at either end it
  // disables the component at the end of the frame and runs the end callback.
  Engine::Routine TimeRoutine();
  // At the end of the frame, reports the progress again.
  Engine::Routine RefreshRoutine(float progress);
  // The progress callback, then every event in order.
  void Report(float progress);
};

}  // namespace Quillon::Services::Utils
