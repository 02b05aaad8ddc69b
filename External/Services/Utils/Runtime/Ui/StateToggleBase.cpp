/*
 * Holds the parts of a state toggle that do not depend on its state type: timing a blend, stopping
 * it, and passing calls on to the elements. The template starts a blend with StartEveryFrame or
 * ManualTransition, feeds the result of Fraction to UpdateAll on each step, and calls Stop when a
 * blend is cut short.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleBase.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/EmptyDisposable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/core/Time.hpp"

namespace StateToggleDetail {

float Now() { return Engine::Time::time(); }

float Fraction(float startTime, float duration) {
  // Keeps the division below from dividing by zero.
  if (duration == 0) return 1;
  // Past the end it is exactly 1: the quotient alone may round to just below it there.
  const float now = Now();
  // This is the same test by which the toggle's Update ends a blend, so the last step hands the
  // elements exactly 1. With a start of 2 and a duration of 0.5, time 2.25 gives 0.5 and time 2.5
  // gives 1.
  if (now >= startTime + duration) return 1;
  return std::clamp((now - startTime) / duration, 0.0f, 1.0f);
}

void Stop(const Transition& transition) {
  // Untracking comes first, so the tracker no longer holds the routine when it is disposed.
  transition.tracker->Untrack(transition.routine);
  transition.routine->Dispose();
}

std::shared_ptr<Support::IDisposable> NoRoutine() { return Quillon::Services::Functional::EmptyDisposable::instance; }

Transition ManualTransition(float startTime) {
  return Transition{startTime, Fablet::core::reactive::NoOpDisposableTracker::instance, NoRoutine()};
}

void UpdateAll(const Elements& elements, float percentage, int32_t toIndex) {
  for (size_t i = 0; i < elements.size(); ++i) {
    // The copied pointer keeps the element alive during its call, even if the call changes the
    // list.
    std::shared_ptr<StateToggleBaseUntyped::IElementBase> element = elements[i];
    Support::NotNull(element)->Update(percentage, toIndex);
  }
}

void RegisterStartAll(const Elements& elements) {
  for (size_t i = 0; i < elements.size(); ++i) {
    std::shared_ptr<StateToggleBaseUntyped::IElementBase> element = elements[i];
    Support::NotNull(element)->RegisterTransitionStart();
  }
}

void SetValuesCountAll(const Elements& elements, const StateList& list) {
  for (size_t i = 0; i < elements.size(); ++i) {
    std::shared_ptr<StateToggleBaseUntyped::IElementBase> element = elements[i];
    Support::NotNull(element)->SetValuesCount(list);
  }
}

Engine::Handle<Engine::Object> FirstTarget(const Elements& elements) {
  for (const auto& element : elements) {
    // A null element is skipped here, whereas the loops above throw on one.
    if (!element) continue;
    Engine::Handle<Engine::Object> target = element->MaybeGetObjectTarget();
    if (target) return target;
  }
  return nullptr;
}

std::shared_ptr<Support::IDisposable> StartEveryFrame(std::weak_ptr<const int> owner, std::function<bool()> step) {
  // The owner is tested before `step`, which uses the toggle through a raw pointer; the weak
  // reference does not prolong the toggle's life.
  return Fablet::core::concurrent::ASync::EveryFrame(
      [owner = std::move(owner), step = std::move(step)] { return !owner.expired() && step(); });
}

bool PreviewButton(const std::string& displayName) { return Engine::Gui::Button("Test: " + displayName); }

}  // namespace StateToggleDetail
