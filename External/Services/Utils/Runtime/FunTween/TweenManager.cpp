/*
 * Turns elapsed time into moves of one timeline and decides what happens when a move reaches an
 * edge. Starting or resuming marks the manager as playing and registers it with the runner;
 * stopping undoes both. Each advance signs the delta by the direction, pushes a start event if one
 * is due, moves the timeline, and at the end edge either finishes the run or begins the next
 * iteration with the time left over. Direction and iteration are shared with the runner's hot
 * state, so writing them normally first hands the time back to the timeline. Event subjects, the
 * tracker and the reactive play state are created on first use.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"

#include <cmath>
#include <type_traits>

#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Joining.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.ToRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "engine/console/Console.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {

using Event = TweenCallback::Event;
using Quillon::Services::Functional::Option;
namespace reactive = Fablet::core::reactive;

int32_t TweenManager::Loop::GetHashCode() const { return Support::RecordHash(_times, _mode); }

std::string TweenManager::Loop::ToString() const {
  const char* mode = _mode == Mode::Normal ? "Normal" : _mode == Mode::YoYo ? "YoYo" : "?";
  if (isForever()) return Support::Format("Loop({0} x {1})", mode, "forever");
  return Support::Format("Loop({0} x {1})", mode, _times);
}

// The members are initialised in the order the class declares them, so concreteTimeline_ is taken
// from the argument before timeline_ moves it away. It is a plain pointer that stays valid because
// timeline_ owns the same object.
TweenManager::TweenManager(Key, std::shared_ptr<ITweenTimeline> timeline, TweenManagerLifetime lifetime,
                           TweenTime time, Loop looping, Option<Engine::Handle<Engine::Component>> maybeParentComponent)
    : looping(looping),
      concreteTimeline_(dynamic_cast<TweenTimeline*>(Support::NotNull(timeline).get())),
      timeline_(std::move(timeline)),
      lifetime_(std::move(lifetime)),
      maybeParentComponent_(std::move(maybeParentComponent)),
      time_(time) {}

std::shared_ptr<TweenManager> TweenManager::New(std::shared_ptr<ITweenTimeline> timeline, TweenManagerLifetime lifetime,
                                                TweenTime time, Loop looping, Engine::Handle<Engine::GameObject>,
                                                Option<Engine::Handle<Engine::Component>> maybeParentComponent,
                                                Fablet::core::data::CallerData) {
  return std::make_shared<TweenManager>(Key(), std::move(timeline), std::move(lifetime), time, looping,
                                        std::move(maybeParentComponent));
}

TweenManager::~TweenManager() = default;

reactive::Subject2<Event>& TweenManager::onStartSubject() {
  if (!_onStartSubject) {
    HotFieldChanged();  // a start event may now be due
    _onStartSubject = reactive::MakeDeferringDestruction<reactive::Subject2<Event>>();
  }
  return *_onStartSubject;
}

reactive::Subject2<Event>& TweenManager::onEndSubject() {
  // Unlike the start subject, this needs no check-in: a step made in the hot state stays strictly
  // inside the timeline and so cannot reach the edge where an end event is pushed.
  if (!_onEndSubject) _onEndSubject = reactive::MakeDeferringDestruction<reactive::Subject2<Event>>();
  return *_onEndSubject;
}

std::shared_ptr<reactive::IRxObservable2<Event>> TweenManager::onStart() {
  onStartSubject();
  return _onStartSubject;
}

std::shared_ptr<reactive::IRxObservable2<Event>> TweenManager::onEnd() {
  onEndSubject();
  return _onEndSubject;
}

// The caller data counts only on the call that creates the tracker; later calls get the existing
// one.
const std::shared_ptr<reactive::DisposableTracker>& TweenManager::tracker(Fablet::core::data::CallerData caller) {
  if (!_tracker) _tracker = reactive::DisposableTracker::New(caller);
  return _tracker;
}

std::shared_ptr<TweenManager> TweenManager::addCallback(
    const std::shared_ptr<reactive::IRxObservable2<Event>>& events, std::function<void(const Event&)> act,
    std::shared_ptr<reactive::ITracker> customTracker, Fablet::core::data::CallerData caller) {
  // With a custom tracker the manager's own is not even created, and Dispose will not end that
  // subscription; its lifetime is the caller's concern.
  std::shared_ptr<reactive::ITracker> used = customTracker ? std::move(customTracker) : tracker(caller);
  reactive::ObservableSubscribeOps::Subscribe(events, used, std::move(act));
  return shared_from_this();
}

std::shared_ptr<TweenManager> TweenManager::addOnStartCallback(std::function<void(const Event&)> act,
                                                               std::shared_ptr<reactive::ITracker> customTracker,
                                                               Fablet::core::data::CallerData caller) {
  return addCallback(onStart(), std::move(act), std::move(customTracker), caller);
}

std::shared_ptr<TweenManager> TweenManager::addOnEndCallback(std::function<void(const Event&)> act,
                                                             std::shared_ptr<reactive::ITracker> customTracker,
                                                             Fablet::core::data::CallerData caller) {
  return addCallback(onEnd(), std::move(act), std::move(customTracker), caller);
}

std::shared_ptr<reactive::IRxVal<bool>> TweenManager::isPlayingRx() {
  if (!_isPlayingRx) _isPlayingRx = reactive::RxRef<>::A(isPlaying_);
  return _isPlayingRx;
}

// Only two events matter: a forward start gives true and a backward end gives false. A singleYoYo
// run started forwards thus gives true at its start and false when its second, backward iteration
// ends, while a single forward run stays true after its end.
std::shared_ptr<reactive::IRxVal<bool>> TweenManager::isNotZeroStateRx() {
  auto ended = reactive::ObservableOps::Map(
      reactive::ObservableOps::Filter(onEnd(), [](const Event& e) { return !e.playingForwards; }),
      [](const Event&) { return false; });
  auto started = reactive::ObservableOps::Map(
      reactive::ObservableOps::Filter(onStart(), [](const Event& e) { return e.playingForwards; }),
      [](const Event&) { return true; });
  return reactive::ObservableOps::ToRxVal(reactive::ObservableOps::Join(ended, started),
                                          reactive::RxObservableToIRxValMode::notUpdatedWithoutSubscribers, false);
}

void TweenManager::set_isPlaying(bool value) {
  isPlaying_ = value;
  if (_isPlayingRx) _isPlayingRx->set_value(value);
}

// The direction must be set before the rewind, which picks the edge from it. The rewind passes
// false so that the jump back applies no relative effects, and iteration 0 at that edge is what
// makes the next advance push a start event.
std::shared_ptr<TweenManager> TweenManager::play(bool forwards) {
  this->forwards = forwards;
  currentIteration = 0;
  RewindTime(false);
  return resume();
}

std::shared_ptr<TweenManager> TweenManager::play(float startTime) {
  forwards = true;
  currentIteration = 0;
  RewindTime(false);
  auto self = resume();
  // This jump happens outside Advance and pushes no event itself. With startTime 0.5 on a timeline
  // of 2, the next advance finds the time off the start edge and pushes no start event either.
  timeline_->setTimePassed(startTime, true);
  return self;
}

std::shared_ptr<TweenManager> TweenManager::resume() {
  auto self = shared_from_this();
  set_isPlaying(true);
  TweenManagerRunner::instance().add(self);
  return self;
}

std::shared_ptr<TweenManager> TweenManager::resume(bool forwards) {
  this->forwards = forwards;
  return resume();
}

std::shared_ptr<TweenManager> TweenManager::stop() {
  // Taken before the removal, this reference keeps the manager alive through it even if the others
  // are let go.
  auto self = shared_from_this();
  set_isPlaying(false);
  if (TweenManagerRunner::hasActiveInstance()) TweenManagerRunner::instance().remove(self);
  return self;
}

std::shared_ptr<TweenManager> TweenManager::stopAndResetToStart() {
  auto self = stop();
  TweenTimeLineExts::resetAllElementsToStart(timeline_);
  return self;
}

std::shared_ptr<TweenManager> TweenManager::stopAndResetToEnd() {
  auto self = stop();
  TweenTimeLineExts::resetAllElementsToEnd(timeline_);
  return self;
}

// Time and iteration stay as they are, so the next step leads back from the current position.
std::shared_ptr<TweenManager> TweenManager::reverse() {
  forwards = !forwards;
  return shared_from_this();
}

std::shared_ptr<TweenManager> TweenManager::rewind(bool applyEffectsForRelativeTweens) {
  currentIteration = 0;
  return rewindTimePassed(applyEffectsForRelativeTweens);
}

std::shared_ptr<TweenManager> TweenManager::rewindTimePassed(bool applyEffectsForRelativeTweens) {
  RewindTime(applyEffectsForRelativeTweens);
  return shared_from_this();
}

// Reads the current direction: for a duration of 2 the time becomes 0 forwards and 2 backwards.
void TweenManager::RewindTime(bool applyEffectsForRelativeTweens) {
  // A TweenTimeline is called directly, which spares the virtual calls of a loop's restart.
  if (concreteTimeline_)
    concreteTimeline_->setTimePassed(forwards ? 0 : concreteTimeline_->duration(), applyEffectsForRelativeTweens);
  else
    timeline_->setTimePassed(forwards ? 0 : timeline_->duration(), applyEffectsForRelativeTweens);
}

// An exception cuts the advance short and is returned; the manager is not stopped here, so
// isPlaying keeps its value and the caller decides what follows.
Option<Support::ExceptionRef> TweenManager::update(float deltaTime, bool doLog) {
  try {
    updateWithScaledTime(timescale * deltaTime);
    return {};
  } catch (...) {
    auto exception = Support::ExceptionRef::Current();
    if (doLog) Engine::Console::Error(exception.ToString() + ", context=" + context_);
    return Option<Support::ExceptionRef>::Some(exception);
  }
}

void TweenManager::AdvanceAnyhow(float delta) {
  // Most managers play a TweenTimeline; calling it directly spares the virtual calls every frame.
  if (concreteTimeline_)
    Advance(*concreteTimeline_, delta);
  else
    Advance(*timeline_, delta);
}

// Each pass of the loop plays at most one iteration, so a long delta can cross several. With
// duration 1, Loop::Mode::Normal, time 0.9 and delta 0.3, the first pass reaches 1.2, the timeline
// restarts at 0 and the second pass moves it to 0.2. In YoYo mode the second pass goes from 1 back
// to 0.8.
template <class Timeline>
void TweenManager::Advance(Timeline& timeline, float delta) {
  while (true) {
    const float d = forwards ? delta : -delta;
    // Covers a zero time scale, which raises no start event, and is also the way out once
    // FinishIteration has ended the run and returned 0.
    if (d == 0) return;
    // Taken before the move, since callbacks during it may change the timeline; the edge tests
    // below use this value.
    const float duration = timeline.duration();
    if (_onStartSubject && currentIteration == 0 && timeline.timePassed() == (forwards ? 0 : duration)) [[unlikely]]
      _onStartSubject->Push(Event{forwards});

    // Read after the start event, because a listener may have moved the timeline.
    const float start = timeline.timePassed();
    // The move after a loop's restart mostly stays inside, which the short path does alike.
    bool moved = false;
    if constexpr (!std::is_same_v<Timeline, ITweenTimeline>) moved = timeline.tryStepInside(d);
    if (!moved) timeline.setTimePassed(start + d, true);
    // The direction is read afresh, as a callback during the move may have reversed it, which also
    // changes which edge counts as the end.
    if (timeline.timePassed() != (forwards ? duration : 0)) [[likely]]
      return;
    delta = FinishIteration(timeline, duration, d + start);
  }
}

// Serves the inline short path, which has already made its move and must not make it again. A
// leftover of 0 lets Advance return at once.
void TweenManager::EndIteration(TweenTimeline& timeline, float duration, float reached) {
  Advance(timeline, FinishIteration(timeline, duration, reached));
}

void TweenManager::AdvanceHeld(float delta) {
  // The view must span the whole advance, restarts included. concreteTimeline_ is dereferenced
  // unchecked, so this may be called only for a manager that has one.
  TweenTimeline::Held held(*concreteTimeline_);
  Advance(held, delta);
}

template <class Timeline>
float TweenManager::FinishIteration(Timeline& timeline, float duration, float reached) {
  // With times 3, iterations 0 and 1 continue and iteration 2 ends the run. Forever is tested
  // first because its times value is 0, and 0 - 1 would wrap to the largest unsigned number. A
  // duration of at most 0.001, or NaN, ends even an endless loop: at length 0 a restart would use
  // up none of the delta and Advance would never return.
  if ((!looping.isForever() && currentIteration >= looping.times() - 1) || !(duration > 0.001f)) {
    // Listeners are called before stop, so the end event does not yet find isPlaying cleared by
    // it.
    if (_onEndSubject) _onEndSubject->Push(Event{forwards});
    stop();
    return 0;
  }
  constexpr bool held = std::is_same_v<Timeline, TweenTimeline::Held>;
  // A normal assignment would check the hot state in and take the time away from it in the middle
  // of the restart.
  if constexpr (held)
    currentIteration.SetHeld(currentIteration + 1);
  else
    currentIteration = currentIteration + 1;
  // Must come before the switch, as YoYo flips the direction. Going forwards with duration 2 and
  // reached 2.5, the edge is 2 and 0.5 is left; after the flip the edge would be 0 and the
  // leftover 2.5. Going backwards reached is below 0, hence the absolute value; Advance puts the
  // sign back.
  const float edge = forwards ? duration : 0;
  const float leftover = std::abs(reached - edge);
  switch (looping.mode()) {
    case Loop::Mode::Normal:
      // RewindTime(false), on the timeline as this advance sees it.
      timeline.setTimePassed(forwards ? 0 : timeline.duration(), false);
      break;
    // No rewind here: the end edge just reached is the start edge of the opposite direction.
    case Loop::Mode::YoYo:
      if constexpr (held)
        forwards.SetHeld(!forwards);
      else
        forwards = !forwards;
      break;
    // Reached only by a mode value outside the enum, after the iteration has already been counted.
    default:
      throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(looping.mode())));
  }
  return leftover;
}

// Pushes no end event. Stopping first takes the manager off the runner before its subscriptions
// go.
void TweenManager::Dispose() {
  stop();
  if (_tracker) _tracker->Dispose();
}

}  // namespace Fablet::engine::Tween::fun_tween
