#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Duration.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviour.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviourEmpty.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScale.hpp"
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/IEnumerator.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/YieldValue.hpp"
#include "support/IDisposable.hpp"
#include "support/Seq.hpp"

// The system's hook into the frame loop: actions on a later frame, delays on each clock, repeating
// routines, the per-frame and late-frame events and the application's pause, focus and quit notices.
//
// It owns one hidden component, ASyncHelperBehaviour, on a root object named "ASync Helper" that
// survives scene loads. Every operation here makes the helper when there is none (once per engine
// context, in the call itself); a destroyed helper is replaced at the next operation, and what was
// scheduled on the old one is gone with it. Outside play mode it is still
// made, with the error "ASync Helper should not be used in edit mode.".
//
// A host is a component on which a routine runs. StartRoutine and WithDelay replace an absent or
// destroyed host by the helper; the host forms of EveryFrame and EveryXSeconds use the one they get.
// Caller information is accepted and not read. Main thread only.
namespace Fablet::core::concurrent::ASync {

// The live helper; throws Support::Exception "Failed to create ASync Helper! Make sure ASync is
// initialized from main thread!" (with the cause inside) when it cannot be made.
ASyncHelperBehaviour& behaviour();
// Pushed in the helper's update, after the frame actions.
std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onUpdate();
std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onLateUpdate();
// True when the application is paused, false when it resumes.
std::shared_ptr<reactive::IRxObservable2<bool>> onAppPause();
std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onAppQuit();
// True until the platform reports otherwise.
std::shared_ptr<reactive::IRxVal<bool>> hasFocus();

// Runs the action in the first helper update whose frame counter is at least frameIdx: a frame at or
// below the current one means the next update (this frame's, if it has not run yet). An action that
// throws is logged and dropped. Disposing the result cancels the action if it has not run.
std::shared_ptr<Support::IDisposable> RunOnMainThread(int32_t frameIdx, std::function<void()> action,
                                                      data::CallerData caller = std::source_location::current());
std::shared_ptr<Support::IDisposable> AfterXFrames(int32_t framesToSkip, std::function<void()> action,
                                                   data::CallerData caller = std::source_location::current());
std::shared_ptr<Support::IDisposable> NextFrame(std::function<void()> action,
                                                data::CallerData caller = std::source_location::current());

// Calls the action on every onUpdate event until it returns false; the subscription is tracked in
// tracker. The host is not used.
void OnUpdateTracked(std::function<bool()> action, const std::shared_ptr<reactive::ITracker>& tracker,
                     const Engine::Handle<Engine::Behaviour>& behaviour = {},
                     data::CallerData caller = std::source_location::current());
// Runs the action once the scaled game time has advanced by seconds, tested on each onUpdate event;
// at once (tracking nothing) for 0 or less. The host is not used.
void WithDelayTracked(float seconds, std::function<void()> action, const std::shared_ptr<reactive::ITracker>& tracker,
                      const Engine::Handle<Engine::Behaviour>& behaviour = {},
                      data::CallerData caller = std::source_location::current());

// Runs the enumerator as an EngineRoutine on the host; its first step runs inside the call.
std::shared_ptr<IRoutine> StartRoutine(std::shared_ptr<Engine::IEnumerator> enumerator,
                                       const Engine::Handle<Engine::Behaviour>& customBehaviour = {},
                                       data::CallerData caller = std::source_location::current());
std::shared_ptr<IRoutine> StartRoutine(Engine::Routine routine,
                                       const Engine::Handle<Engine::Behaviour>& customBehaviour = {},
                                       data::CallerData caller = std::source_location::current());
// A future and its promise; the enumerator that routine makes for the promise runs directly on the
// helper, with the engine's own routine start.
template <class A, class F>
  requires std::invocable<F&, const std::shared_ptr<Promise<A>>&>
Future<A> StartRoutine(F routine) {
  return Future<>::Async<A>(
      [&routine](const std::shared_ptr<Promise<A>>& promise) { behaviour().StartRoutine(routine(promise)); });
}

// Runs the action once the time has passed on the clock of timeScale: no earlier than the routine's
// next step in scaled time, inside the call for a delay of 0 or less on the other clocks. An unknown
// time scale throws ArgumentOutOfRangeException.
std::shared_ptr<IRoutine> WithDelay(float seconds, std::function<void()> action,
                                    const Engine::Handle<Engine::Behaviour>& behaviour = {},
                                    TimeScale timeScale = TimeScale::Scaled,
                                    data::CallerData caller = std::source_location::current());
std::shared_ptr<IRoutine> WithDelay(Duration duration, std::function<void()> action,
                                    const Engine::Handle<Engine::Behaviour>& behaviour = {},
                                    TimeScale timeScale = TimeScale::Scaled,
                                    data::CallerData caller = std::source_location::current());
std::shared_ptr<IRoutine> WithDelay(Duration duration, std::function<void()> action,
                                    const std::shared_ptr<IEngineTimeContext>& timeContext,
                                    const Engine::Handle<Engine::Behaviour>& behaviour = {},
                                    data::CallerData caller = std::source_location::current());
// Completes with Unit after the seconds on the chosen clock (never, if the host goes away first).
Future<Quillon::Services::Functional::Unit> WithDelayFuture(float seconds,
                                                           const Engine::Handle<Engine::Behaviour>& behaviour = {},
                                                           TimeScale timeScale = TimeScale::Scaled);

// The action now, then once per frame while it returns true.
std::shared_ptr<IRoutine> EveryFrame(std::function<bool()> action);
std::shared_ptr<IRoutine> EveryFrame(const Engine::Handle<Engine::GameObject>& go, std::function<bool()> action);
std::shared_ptr<IRoutine> EveryFrame(const Engine::Handle<Engine::Behaviour>& behaviour, std::function<bool()> action,
                                     data::CallerData caller = std::source_location::current());
// The action now, then every seconds of real time while it returns true; one reusable wait serves
// every interval.
std::shared_ptr<IRoutine> EveryXSeconds(float seconds, const Engine::Handle<Engine::GameObject>& go,
                                        std::function<bool()> action);
std::shared_ptr<IRoutine> EveryXSeconds(float seconds, const Engine::Handle<Engine::Behaviour>& behaviour,
                                        std::function<bool()> action);
template <class F>
  requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, bool>
std::shared_ptr<IRoutine> EveryXSeconds(float seconds, F action) {
  return EveryXSeconds(seconds, Engine::Handle<Engine::Behaviour>(&behaviour()), std::function<bool()>(std::move(action)));
}
// As EveryXSeconds on the helper, with the first call after one interval.
std::shared_ptr<IRoutine> EveryXSecondsWithDelay(float seconds, std::function<bool()> action);
// Fires on onUpdate whenever seconds of scaled game time have passed since it last fired; with
// runFirstTime the first onUpdate after subscription fires. All subscribers share one clock.
std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> EveryXSeconds(float seconds,
                                                                                          bool runFirstTime = true);
// One push inside the call (before anyone can subscribe), then one every seconds of real time until
// tracker is disposed.
std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> EveryXSecondsRoutine(
    float seconds, const std::shared_ptr<reactive::ITracker>& tracker);
// A subject and the routine that makeRoutine starts with an action pushing into it; the routine is
// tracked in tracker.
std::pair<std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>>, std::shared_ptr<IRoutine>>
EveryXObservable(const std::shared_ptr<reactive::ITracker>& tracker,
                 const std::function<std::shared_ptr<IRoutine>(std::function<bool()>)>& makeRoutine);

// Runs act after delay seconds of fixed steps, through a component added to go (at once for less
// than 1e-6 s). The result cancels it; destroying go drops it too.
std::function<void()> WithDelayFixedUpdate(const Engine::Handle<Engine::GameObject>& go, float delay,
                                           std::function<void()> act);
// The object's routine host, added when it has none.
ASyncHelperBehaviourEmpty* RoutineHelper(const Engine::Handle<Engine::GameObject>& go);

// The delay routine: on EngineTimeContexts::playMode the engine's scaled-seconds wait, on fixedTime
// a clock test after every fixed step, on any other context one per frame; the first test is in the
// first step, so a delay of 0 or less runs the action there, except on playMode.
Engine::Routine WithDelayEnumerator(Duration duration, std::function<void()> action,
                                    std::shared_ptr<IEngineTimeContext> timeContext);
// Steps the enumerator to its end, passing on what it yields, then runs the action.
Engine::Routine AfterThis(std::shared_ptr<Engine::IEnumerator> enumerator, std::function<void()> action);
// Runs the action at every step; never ends.
Engine::Routine EveryFrameEnumerator(std::function<void()> action);
// Waits one step, then runs the action and ends.
Engine::Routine NextFrameEnumerator(std::function<void()> action);
// At each step calls f; false ends, true yields wait (null: the next frame).
Engine::Routine EveryWaitEnumerator(std::shared_ptr<Engine::IEnumerator> wait, std::function<bool()> f);
// Yields wait first, then as EveryWaitEnumerator.
Engine::Routine EveryWaitEnumeratorWithInitialDelay(std::shared_ptr<Engine::IEnumerator> wait,
                                                    std::function<bool()> f);

namespace detail {
// The cursor of one traversal of the sequence: each call gives the next element, or nothing at the end.
template <class A>
std::function<std::optional<A>()> CursorOf(const Support::Seq<A>& sequence) {
  auto it = std::make_shared<typename Support::Seq<A>::iterator>(sequence.begin());
  return [it, started = false]() mutable -> std::optional<A> {
    if (started) ++*it;
    started = true;
    if (*it == std::default_sentinel) return std::nullopt;
    return **it;
  };
}
}  // namespace detail

// Runs asyncAction on each element strictly one after another, each once the previous element's
// future has completed, and writes every result into rxRef as Some. A future already complete
// continues the chain inside the call.
template <class Cursor, class F, class A = typename std::invoke_result_t<Cursor&>::value_type,
          class FB = std::decay_t<std::invoke_result_t<F&, const A&>>, class B = FutureValueOf<FB>>
  requires IsFuture<FB>
void InAsyncSeq(Cursor enumerator, std::shared_ptr<reactive::IRxRef<Quillon::Services::Functional::Option<B>>> rxRef,
                F asyncAction) {
  behaviour();
  std::optional<A> element = enumerator();
  if (!element) return;
  FB future = asyncAction(*element);
  future.Subscribe(
      [enumerator, rxRef, asyncAction](const B& b) {
        rxRef->set_value(Quillon::Services::Functional::Option<B>::Some(b));
        InAsyncSeq(enumerator, rxRef, asyncAction);
      },
      data::CallerData{"InAsyncSeq", "./External/Services/Utils/Runtime/Functional/Async/ASync", 449});
}
// The same over a sequence, into a new value that starts as None.
template <class A, class F, class FB = std::decay_t<std::invoke_result_t<F&, const A&>>, class B = FutureValueOf<FB>>
  requires IsFuture<FB>
std::shared_ptr<reactive::IRxVal<Quillon::Services::Functional::Option<B>>> InAsyncSeq(
    const Support::Seq<A>& sequence, F asyncAction) {
  behaviour();
  std::shared_ptr<reactive::IRxRef<Quillon::Services::Functional::Option<B>>> rxRef =
      reactive::RxRef<>::A(Quillon::Services::Functional::Option<B>::None);
  InAsyncSeq(detail::CursorOf(sequence), rxRef, std::move(asyncAction));
  return rxRef;
}

// Calls onA(element, index) for every element, yielding wait after the elements whose index is a
// multiple of count / n (taken at the first step); with a chunk size of 0 only after the first one.
namespace detail {
template <class A, class F>
Engine::Routine OverNWaitInstructionsSteps(std::vector<A> collection, int32_t n, F onA, Engine::YieldValue wait) {
  const auto count = static_cast<int32_t>(collection.size());
  const int32_t chunkSize = n == 0 ? 0 : count / n;
  int32_t index = 0;
  for (const A& element : collection) {
    onA(element, index);
    if (chunkSize == 0 ? index == 0 : index % chunkSize == 0) co_yield wait;
    ++index;
  }
}
}  // namespace detail

template <class A, class F>
  requires std::invocable<F&, const A&, int32_t>
Engine::Routine OverNWaitInstructions(std::vector<A> collection, int32_t n, F onA, Engine::YieldValue wait = {}) {
  behaviour();
  return detail::OverNWaitInstructionsSteps(std::move(collection), n, std::move(onA), std::move(wait));
}

}  // namespace Fablet::core::concurrent::ASync
