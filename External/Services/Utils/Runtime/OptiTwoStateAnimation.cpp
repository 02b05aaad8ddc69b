/*
 * Moves a clip between its two ends by writing the state's time. Play takes one of two paths: a
 * jump that reports once at the end of the frame, or TimeRoutine, which steps from the state's
 * current time and finishes with the end callback. Both paths stop the running routines first, so
 * a new request replaces a movement under way.
 */
#include "External/Services/Utils/Runtime/OptiTwoStateAnimation.hpp"

#include "External/Services/Utils/Runtime/OptiAnimationSteps.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {

namespace {

// Short of the clip's end, where a clip that plays once would stop and rewind.
constexpr float kEndFactor = 0.9999f;
constexpr float kFastEndFactor = 0.999f;

}  // namespace

void OptiTwoStateAnimation::VisitFields(Engine::FieldVisitor& v) {
  OptiAnimationBase::VisitFields(v);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Time", m_Time);
  v.Field("m_Direction", m_Direction);
  v.Field("m_MentDirection", m_MentDirection);
  v.Field("m_Speed", m_Speed);
}

void OptiTwoStateAnimation::Awake() { OptiAnimationSteps::DefaultClipState(m_Animation)->set_speed(0); }

void OptiTwoStateAnimation::OnEnable() { Play(m_MentDirection, true); }

void OptiTwoStateAnimation::Play(bool direction, bool fast) {
  // Returns before StopAllRoutines, so repeating a request leaves the movement under way
  // undisturbed.
  if (direction == m_MentDirection && !fast) return;
  m_Animation->set_enabled(true);
  // Also cancels a pending disable, which would otherwise switch the component off during the new
  // movement.
  StopAllRoutines();
  auto state = OptiAnimationSteps::DefaultClipState(m_Animation);
  state->set_speed(0);
  if (fast) {
    state->set_time(direction ? kFastEndFactor * state->length() : 0.0f);
    // Reports a full 1 although the time stops at 0.999 of the length. The events see the
    // direction of the last gradual move, since a jump leaves m_Direction alone.
    StartRoutine(RefreshRoutine(direction ? 1.0f : 0.0f));
    StartRoutine(OptiAnimationSteps::DisableAtEndOfFrame(m_Animation));
  } else {
    m_Direction = direction ? 1.0f : -1.0f;
    StartRoutine(TimeRoutine());
  }
  m_MentDirection = direction;
}

Engine::Routine OptiTwoStateAnimation::TimeRoutine() {
  while (true) {
    auto state = OptiAnimationSteps::DefaultClipState(m_Animation);
    const float length = kEndFactor * state->length();
    // At 0.05 s, moving backwards at speed 1 with a 0.1 s frame, t is -0.05: the time becomes 0,
    // progress 0 is reported and the loop ends.
    const float t = state->time() + Engine::Time::deltaTime() * m_Direction * m_Speed;
    const float clamped = Engine::Mathf::Clamp(t, 0.0f, length);
    state->set_time(clamped);
    // A clip without length is at its end at once.
    const float progress = length > 0 ? clamped / length : (m_Direction > 0 ? 1.0f : 0.0f);
    Report(progress);
    StartRoutine(RefreshRoutine(progress));
    // Tests the unclamped time, so landing exactly on an end takes one more frame to finish.
    if (t < 0 || t > length) break;
    co_yield nullptr;
  }
  co_yield Engine::WaitForEndOfFrame{};
  // The component may be gone after the wait; the end callback runs regardless.
  if (m_Animation) m_Animation->set_enabled(false);
  // Copies: a callback may replace itself.
  if (auto ended = m_Method) ended(m_MentDirection);
}

Engine::Routine OptiTwoStateAnimation::RefreshRoutine(float progress) {
  co_yield Engine::WaitForEndOfFrame{};
  Report(progress);
}

void OptiTwoStateAnimation::Report(float progress) {
  if (auto progressed = m_PMethod) progressed(progress);
  // A direction of 0, before the first gradual move, counts as backwards.
  const bool forwards = m_Direction > 0;
  // A copy: an event may add events.
  const std::vector<std::shared_ptr<OTATimeEvent>> events = m_Events;
  for (const auto& event : events) event->RunIfNeeded(forwards, progress);
}

}  // namespace Quillon::Services::Utils
