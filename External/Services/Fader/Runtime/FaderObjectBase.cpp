/*
 * Turns a fade request into state that Update then works off frame by frame through StepFade.
 */
#include "External/Services/Fader/Runtime/FaderObjectBase.hpp"

#include <utility>

#include "External/Services/Fader/Runtime/FadeStep.hpp"
#include "engine/core/Time.hpp"

void FaderObjectBase::StartOut(
    const Engine::Handle<Engine::Transform>& /*destination*/,
    const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& /*uiCamera*/) {
  m_Alpha = 0;
  SetAlpha(0);
}

void FaderObjectBase::FadeIn(std::function<void()> action) { Request(1, std::move(action)); }

void FaderObjectBase::FadeOut(std::function<void()> action) { Request(-1, std::move(action)); }

// At speed 1 and 1/60 s frames, a fade in from 0 takes 5 waiting updates, 60 steps to reach 1 and
// one more to complete, 66 in all.
void FaderObjectBase::Request(int32_t direction, std::function<void()> action) {
  m_Action = std::move(action);
  m_Direction = direction;
  m_Wait = kWaitFrames;
}

void FaderObjectBase::Update() {
  StepFade(
      m_Alpha, m_Direction, m_Wait, m_Speed, Engine::Time::deltaTime(), [this](float alpha) { SetAlpha(alpha); },
      [this] { RunCompletionAction(m_Action); },
      [this] {
        // Runs before the action, which may already start the next fade.
        EndOfFader();
        RunCompletionAction(m_Action);
      });
}
