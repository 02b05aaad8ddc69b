/*
 * Runs delayed, repeated and per-frame work on the main thread around one helper behaviour, which
 * behaviour() makes on first use and replaces if it is destroyed. Work is queued on the helper for
 * a given frame, subscribed to its update stream, run as a routine on a host behaviour, or handed
 * to a fixed-update component. Callers stop work early through the returned object or the tracker
 * they passed in, and an action that returns bool ends its own repetition by returning false.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/ActionDisposable.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASyncFixedUpdateHelperBehaviour.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/EngineRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ReusableRealtimeWait.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScaleExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent::ASync {

using Engine::Behaviour;
using Engine::Handle;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;

namespace {

// `_behaviour`: a weak reference to the current helper (an empty handle before the first one).
Handle<ASyncHelperBehaviour>& CurrentHelper() {
  static Engine::PerEngine<Handle<ASyncHelperBehaviour>> _behaviour;
  return *_behaviour;
}

ASyncHelperBehaviour& CreateHelper() {
  Engine::GameObject* go = Engine::GameObject::Create("ASync Helper");
  // In play mode the helper must survive scene loads, or pending work and subscriptions would be
  // lost with the scene. Outside play mode it is still created and returned; the error is only
  // logged.
  if (Engine::Application::isPlaying())
    Engine::Object::DontDestroyOnLoad(go);
  else
    Log::Error("ASync Helper should not be used in edit mode.");
  auto* helper = go->GetComponent<ASyncHelperBehaviour>();
  if (!helper) helper = go->AddComponent<ASyncHelperBehaviour>();
  return *helper;
}

// An unset or destroyed host is replaced by the helper. A live host is used as it is, without
// creating the helper here.
Handle<Behaviour> HostOr(const Handle<Behaviour>& host) {
  return host.alive() ? host : Handle<Behaviour>(&behaviour());
}

Handle<Behaviour> Helper() { return Handle<Behaviour>(&behaviour()); }

// Subscribes to onUpdate; the handler gets its own handle and ends by calling `end(handle)`.
template <class F>
void TrackOnUpdate(const std::shared_ptr<reactive::ITracker>& tracker, F onEvent) {
  Support::NotNull(tracker);
  // Held weakly because a strong pointer could close a cycle: tracker to subscription, to this
  // handler, and back to the tracker.
  std::weak_ptr<reactive::ITracker> weakTracker = tracker;
  auto subscription = reactive::ObservableSubscribeOps::Subscribe(
      onUpdate(), reactive::NoOpDisposableTracker::instance,
      [onEvent = std::move(onEvent), weakTracker](const Unit&,
                                                  const std::shared_ptr<reactive::ISubscription>& self) mutable {
        // True keeps the subscription. On false it ends itself and also leaves the tracker, so a
        // long-lived tracker does not gather finished entries.
        if (onEvent()) return;
        self->Unsubscribe();
        if (auto owner = weakTracker.lock()) owner->Untrack(self);
      });
  tracker->Track(subscription);
}

// The routine bodies: a routine starts at its first step, so the operations that make them create
// the helper in the call itself.
Engine::Routine WithDelayEnumeratorSteps(Duration duration, std::function<void()> action,
                                    std::shared_ptr<IEngineTimeContext> timeContext) {
  // The context is compared by identity to choose the way of waiting: playMode yields a single
  // WaitForSeconds and leaves the timing to the engine, fixedTime checks its clock again after
  // each fixed update, and any other context checks again after a plain yield.
  const IEngineTimeContext* context = timeContext.get();
  if (context == EngineTimeContexts::playMode.get()) {
    co_yield Engine::WaitForSeconds(duration.totalSeconds());
    action();
    co_return;
  }
  Engine::YieldValue wait;
  if (context == EngineTimeContexts::fixedTime.get()) wait = Engine::WaitForFixedUpdate{};
  // The due time is fixed at the routine's first step, not when the routine is made. If 10 s have
  // passed and the duration is 2 s, due is 12 s and the loop ends at the first check that reads 12
  // s or more. A zero duration runs the action without yielding.
  const Support::TimeSpan due = timeContext->passedSinceStartup() + duration.ToTimeSpan();
  while (due > timeContext->passedSinceStartup()) co_yield wait;
  action();
}

// Passes on each value the inner enumerator yields, so the host waits just as it would for that
// enumerator alone. The action runs in the same step in which MoveNext returns false, and not at
// all if the routine is stopped before that.
Engine::Routine AfterThisSteps(std::shared_ptr<Engine::IEnumerator> enumerator, std::function<void()> action) {
  while (enumerator->MoveNext()) co_yield enumerator->Current();
  action();
}

// The action comes before the yield, so it first runs in the routine's first step. The loop has no
// exit of its own; the routine has to be stopped from outside.
Engine::Routine EveryFrameEnumeratorSteps(std::function<void()> action) {
  while (true) {
    action();
    co_yield Engine::YieldValue{};
  }
}

Engine::Routine NextFrameEnumeratorSteps(std::function<void()> action) {
  co_yield Engine::YieldValue{};
  action();
}

// f is asked before each wait, so its first call falls in the first step and a false ends the
// routine without another wait. The same wait object is yielded every round, so it must be able to
// start over after it has finished.
Engine::Routine EveryWaitEnumeratorSteps(std::shared_ptr<Engine::IEnumerator> wait, std::function<bool()> f) {
  while (f()) co_yield Engine::YieldValue(wait);
}

Engine::Routine EveryWaitEnumeratorWithInitialDelaySteps(std::shared_ptr<Engine::IEnumerator> wait,
                                                    std::function<bool()> f) {
  // This extra wait moves the first call of f: with a wait of 5 s, f is asked at about 5, 10 and
  // 15 s instead of 0, 5 and 10.
  co_yield Engine::YieldValue(wait);
  while (f()) co_yield Engine::YieldValue(wait);
}

}  // namespace

// Returns the live helper, or makes a new one when there is none yet or the last was destroyed.
// Callers should ask again each time instead of keeping the reference, which does not follow a
// replacement.
ASyncHelperBehaviour& behaviour() {
  SUPPORT_ASSERT_MAIN_THREAD();
  Handle<ASyncHelperBehaviour>& current = CurrentHelper();
  if (ASyncHelperBehaviour* helper = current.get()) return *helper;
  // The handle is set only once creation has succeeded, so after a failure the next call tries
  // again. The original exception travels inside the new one as its cause.
  try {
    ASyncHelperBehaviour& helper = CreateHelper();
    current = &helper;
    return helper;
  } catch (...) {
    throw Support::Exception("Failed to create ASync Helper! Make sure ASync is initialized from main thread!",
                             Support::ExceptionRef::Current());
  }
}

// Like the four accessors below it, this creates the helper on demand and so has to be called on
// the main thread.
std::shared_ptr<reactive::IRxObservable2<Unit>> onUpdate() { return behaviour().onUpdate(); }

std::shared_ptr<reactive::IRxObservable2<Unit>> onLateUpdate() { return behaviour().onLateUpdate(); }

std::shared_ptr<reactive::IRxObservable2<bool>> onAppPause() { return behaviour().onPause(); }

std::shared_ptr<reactive::IRxObservable2<Unit>> onAppQuit() { return behaviour().onQuit(); }

std::shared_ptr<reactive::IRxVal<bool>> hasFocus() { return behaviour().hasFocus(); }

// Queues the action on the helper for the frame numbered frameIdx. The call itself must already be
// on the main thread, because behaviour() asserts it.
std::shared_ptr<Support::IDisposable> RunOnMainThread(int32_t frameIdx, std::function<void()> action,
                                                      data::CallerData /*caller*/) {
  ASyncHelperBehaviour& helper = behaviour();
  uint64_t id = helper.ScheduleFrameAction(std::move(action), frameIdx);
  // Disposing cancels the queued action by its id. The closure keeps a handle to the helper that
  // did the queueing, so a Dispose after that helper is destroyed does nothing and never reaches a
  // replacement, where the id could belong to other work.
  return std::make_shared<Quillon::Services::Functional::ActionDisposable>(
      [owner = Handle<ASyncHelperBehaviour>(&helper), id] {
        if (ASyncHelperBehaviour* alive = owner.get()) alive->CancelFrameAction(id);
      },
      false);
}

std::shared_ptr<Support::IDisposable> AfterXFrames(int32_t framesToSkip, std::function<void()> action,
                                                   data::CallerData caller) {
  // The skip count becomes an absolute frame number: at frame 100, skipping 3 schedules the action
  // for frame 103.
  return RunOnMainThread(Engine::Time::frameCount() + framesToSkip, std::move(action), caller);
}

std::shared_ptr<Support::IDisposable> NextFrame(std::function<void()> action, data::CallerData caller) {
  return AfterXFrames(1, std::move(action), caller);
}

// The action runs on each update until it returns false or its subscription is ended through the
// tracker. The behaviour argument has no influence on that lifetime.
void OnUpdateTracked(std::function<bool()> action, const std::shared_ptr<reactive::ITracker>& tracker,
                     const Handle<Behaviour>& /*behaviour*/, data::CallerData /*caller*/) {
  TrackOnUpdate(tracker, std::move(action));
}

void WithDelayTracked(float seconds, std::function<void()> action, const std::shared_ptr<reactive::ITracker>& tracker,
                      const Handle<Behaviour>& /*behaviour*/, data::CallerData /*caller*/) {
  // A delay of zero or less runs the action inside this call, and the tracker is not touched.
  if (seconds <= 0) {
    action();
    return;
  }
  const float noted = Engine::Time::time();
  // Time is compared once per update. With a delay of 2 noted at time 10, an update at 11.9 keeps
  // waiting; the first one at 12 or later runs the action and returns false, which ends the
  // subscription.
  TrackOnUpdate(tracker, [seconds, noted, action = std::move(action)] {
    if (seconds > Engine::Time::time() - noted) return true;
    action();
    return false;
  });
}

std::shared_ptr<IRoutine> StartRoutine(std::shared_ptr<Engine::IEnumerator> enumerator,
                                       const Handle<Behaviour>& customBehaviour, data::CallerData caller) {
  return EngineRoutine::New(HostOr(customBehaviour), std::move(enumerator), caller);
}

std::shared_ptr<IRoutine> StartRoutine(Engine::Routine routine, const Handle<Behaviour>& customBehaviour,
                                       data::CallerData caller) {
  return EngineRoutine::New(HostOr(customBehaviour), std::move(routine), caller);
}

// The WithDelay overloads form a chain: this one turns seconds into a Duration, the next turns the
// time scale into a time context, and the last builds the routine and picks its host.
std::shared_ptr<IRoutine> WithDelay(float seconds, std::function<void()> action, const Handle<Behaviour>& behaviour,
                                    TimeScale timeScale, data::CallerData caller) {
  return WithDelay(Duration(seconds), std::move(action), behaviour, timeScale, caller);
}

std::shared_ptr<IRoutine> WithDelay(Duration duration, std::function<void()> action, const Handle<Behaviour>& behaviour,
                                    TimeScale timeScale, data::CallerData caller) {
  return WithDelay(duration, std::move(action), TimeScaleExts::AsContext(timeScale), behaviour, caller);
}

std::shared_ptr<IRoutine> WithDelay(Duration duration, std::function<void()> action,
                                    const std::shared_ptr<IEngineTimeContext>& timeContext,
                                    const Handle<Behaviour>& behaviour, data::CallerData caller) {
  return EngineRoutine::New(HostOr(behaviour), WithDelayEnumerator(duration, std::move(action), timeContext), caller);
}

Future<Unit> WithDelayFuture(float seconds, const Handle<Behaviour>& behaviour, TimeScale timeScale) {
  static const std::function<void()> noOp = [] {};
  auto routine = WithDelay(seconds, noOp, behaviour, timeScale,
                           data::CallerData{"WithDelayFuture", "./External/Services/Utils/Runtime/Functional/Async/ASync",
                                            224});
  // The bool from the routine's future is dropped, so either value gives the caller the same Unit.
  return RoutineExts::ToFuture(routine).Map([](const bool&) { return Unit::_; });
}

std::shared_ptr<IRoutine> EveryFrame(std::function<bool()> action) { return EveryFrame(Helper(), std::move(action)); }

std::shared_ptr<IRoutine> EveryFrame(const Handle<Engine::GameObject>& go, std::function<bool()> action) {
  return EveryFrame(Handle<Behaviour>(RoutineHelper(go)), std::move(action));
}

std::shared_ptr<IRoutine> EveryFrame(const Handle<Behaviour>& behaviour, std::function<bool()> action,
                                     data::CallerData caller) {
  // The parameter hides the function of the same name, hence the qualified call.
  ASync::behaviour();
  // The null wait makes each round a plain yield, so the action is asked once per frame. The host
  // is passed on as given; unlike StartRoutine, there is no fallback to the helper.
  return EngineRoutine::New(behaviour, EveryWaitEnumerator(nullptr, std::move(action)), caller);
}

std::shared_ptr<IRoutine> EveryXSeconds(float seconds, const Handle<Engine::GameObject>& go,
                                        std::function<bool()> action) {
  return EveryXSeconds(seconds, Handle<Behaviour>(RoutineHelper(go)), std::move(action));
}

std::shared_ptr<IRoutine> EveryXSeconds(float seconds, const Handle<Behaviour>& behaviour,
                                        std::function<bool()> action) {
  ASync::behaviour();
  // Each routine gets a wait object of its own, which it uses again every round; sharing one
  // between routines would mix up their timing. The action is first asked in the routine's first
  // step, before any wait.
  return EngineRoutine::New(behaviour,
                            EveryWaitEnumerator(std::make_shared<ReusableRealtimeWait>(seconds), std::move(action)));
}

std::shared_ptr<IRoutine> EveryXSecondsWithDelay(float seconds, std::function<bool()> action) {
  // Unlike EveryXSeconds, the first call of the action comes only after one full wait.
  return EngineRoutine::New(Helper(), EveryWaitEnumeratorWithInitialDelay(std::make_shared<ReusableRealtimeWait>(seconds),
                                                                          std::move(action)));
}

// Thins the update stream to one event per interval. With runFirstTime the last time starts at
// -seconds, so the first update passes at once: for 2 s, an update at 0.5 sees 0.5 - (-2) = 2.5,
// which is enough. Otherwise the first interval is counted from this call, not from the
// subscription.
std::shared_ptr<reactive::IRxObservable2<Unit>> EveryXSeconds(float seconds, bool runFirstTime) {
  // Shared by every activation of the stream, and never reset.
  auto lastTime = std::make_shared<float>(runFirstTime ? -seconds : Engine::Time::time());
  return reactive::ObservableOps::Collect(onUpdate(), [seconds, lastTime](const Unit&) {
    const float now = Engine::Time::time();
    // The last time becomes the time of the event, not the time it was due, so lateness is not
    // made up: with an interval of 2, an event at 2.3 puts the next at 4.3 or later. A very long
    // frame gives one event, not several.
    if (!(seconds <= now - *lastTime)) return Option<Unit>::None;
    *lastTime = now;
    return Option<Unit>::Some(Unit::_);
  });
}

// Here a routine made by this call drives the stream, whether or not anyone has subscribed. The
// routine itself is not returned, so the caller ends it through the tracker.
std::shared_ptr<reactive::IRxObservable2<Unit>> EveryXSecondsRoutine(float seconds,
                                                                     const std::shared_ptr<reactive::ITracker>& tracker) {
  return EveryXObservable(tracker, [seconds](std::function<bool()> action) {
           return EveryXSeconds(seconds, Helper(), std::move(action));
         }).first;
}

std::pair<std::shared_ptr<reactive::IRxObservable2<Unit>>, std::shared_ptr<IRoutine>> EveryXObservable(
    const std::shared_ptr<reactive::ITracker>& tracker,
    const std::function<std::shared_ptr<IRoutine>(std::function<bool()>)>& makeRoutine) {
  // Checked before the routine is made; a failure later on would leave a routine running that no
  // tracker knows of.
  Support::NotNull(tracker);
  behaviour();
  auto subject = reactive::MakeDeferringDestruction<reactive::Subject2<Unit>>();
  // The action keeps the subject alive and returns true each time, so the pushes go on until the
  // routine is stopped through the tracker or the returned handle.
  std::shared_ptr<IRoutine> routine = makeRoutine([subject] {
    subject->Push(Unit::_);
    return true;
  });
  tracker->Track(routine);
  return {subject, routine};
}

std::function<void()> WithDelayFixedUpdate(const Handle<Engine::GameObject>& go, float delay,
                                           std::function<void()> act) {
  behaviour();
  static const std::function<void()> noCancel = [] {};
  // Negative delays and those under 0.000001 run act inside this call, and the function returned
  // has nothing to cancel.
  if (static_cast<double>(delay) < 1e-6) {
    act();
    return noCancel;
  }
  // Each call adds its own component, so several delays can be pending on one object, each with
  // its own timeLeft and act.
  auto* helper = go->AddComponent<ASyncFixedUpdateHelperBehaviour>();
  helper->timeLeft = delay;
  helper->act = std::move(act);
  // The handle makes a late cancel harmless: once the component is gone, the call does nothing.
  return [helper = Handle<ASyncFixedUpdateHelperBehaviour>(helper)] {
    if (helper) Engine::Object::Destroy(helper.get());
  };
}

// Finds or adds the component that hosts routines on this object, so repeated calls share one host
// instead of adding a new component each time. The object must be alive.
ASyncHelperBehaviourEmpty* RoutineHelper(const Handle<Engine::GameObject>& go) {
  behaviour();
  if (auto* host = go->GetComponent<ASyncHelperBehaviourEmpty>()) return host;
  return go->AddComponent<ASyncHelperBehaviourEmpty>();
}

// Keep co_yield out of this and the other makers below: it would turn them into coroutines and put
// off behaviour(), with its main-thread check, to the first step.
Engine::Routine WithDelayEnumerator(Duration duration, std::function<void()> action,
                                    std::shared_ptr<IEngineTimeContext> timeContext) {
  behaviour();
  // The steps function takes its arguments by value, so they are kept in the routine's own frame;
  // references could dangle by the time the routine first runs.
  return WithDelayEnumeratorSteps(duration, std::move(action), std::move(timeContext));
}

Engine::Routine AfterThis(std::shared_ptr<Engine::IEnumerator> enumerator, std::function<void()> action) {
  behaviour();
  return AfterThisSteps(std::move(enumerator), std::move(action));
}

// Unlike EveryFrame, the action returns nothing and so cannot end the repetition by its result.
Engine::Routine EveryFrameEnumerator(std::function<void()> action) {
  behaviour();
  return EveryFrameEnumeratorSteps(std::move(action));
}

// The yield comes first here, so the action never runs in the routine's first step.
Engine::Routine NextFrameEnumerator(std::function<void()> action) {
  behaviour();
  return NextFrameEnumeratorSteps(std::move(action));
}

// A null wait is accepted and gives a plain yield each round, which is how EveryFrame calls this.
Engine::Routine EveryWaitEnumerator(std::shared_ptr<Engine::IEnumerator> wait, std::function<bool()> f) {
  behaviour();
  return EveryWaitEnumeratorSteps(std::move(wait), std::move(f));
}

Engine::Routine EveryWaitEnumeratorWithInitialDelay(std::shared_ptr<Engine::IEnumerator> wait,
                                                    std::function<bool()> f) {
  // Called for its effect alone: the helper then exists even if the returned routine is never
  // stepped.
  behaviour();
  return EveryWaitEnumeratorWithInitialDelaySteps(std::move(wait), std::move(f));
}

}  // namespace Fablet::core::concurrent::ASync
