#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManagerLifetime.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTime.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "support/ExceptionRef.hpp"
#include "support/IDisposable.hpp"
#include "support/ToText.hpp"

namespace Fablet::engine::Tween::fun_tween {

class TweenManagerRunner;

// Plays one timeline: owns its direction, loop, time scale, play state and start and end events, and
// turns frame time into timeline time. While playing it is registered with the runner, which advances
// it in the phase its TweenTime names. Main thread only. Aligned to a cache line, which then holds all
// that a runner pass reads of it when its timeline has no hot state (see TweenHotState).
class alignas(64) TweenManager final : public virtual Support::IDisposable,
                                       public std::enable_shared_from_this<TweenManager> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "TweenManager";

  // How many iterations play and how each one starts.
  struct Loop {
    enum class Mode : uint8_t { Normal = 0, YoYo = 1 };
    static constexpr uint32_t TIMES_FOREVER = 0, TIMES_SINGLE = 1;

    uint32_t _times = TIMES_SINGLE;
    Mode _mode = Mode::Normal;

    constexpr Loop() = default;
    constexpr Loop(uint32_t times, Mode mode) : _times(times), _mode(mode) {}

    static const Loop single, singleYoYo, foreverYoYo;
    static constexpr Loop forever(Mode mode = Mode::Normal) { return {TIMES_FOREVER, mode}; }
    static constexpr Loop withTimes(uint32_t times, Mode mode = Mode::Normal) { return {times, mode}; }

    uint32_t times() const { return _times; }
    Mode mode() const { return _mode; }
    bool isForever() const { return _times == TIMES_FOREVER; }
    bool shouldLoop(uint32_t currentIteration) const { return isForever() || currentIteration < _times - 1; }

    bool operator==(const Loop&) const = default;
    int32_t GetHashCode() const;
    // "Loop(YoYo x forever)", "Loop(Normal x 3)"
    std::string ToString() const;
  };

  // A public field that a runner's hot state copies: it reads as a T, and a write first hands the
  // timeline's time back from that state, so that the next step sees the change.
  template <class T>
  class Field {
   public:
    Field(TweenManager& owner, T value) : owner_(owner), value_(value) {}
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    operator T() const { return value_; }  // NOLINT(google-explicit-constructor): reads as a plain field
    Field& operator=(T value) {
      owner_.HotFieldChanged();
      value_ = value;
      return *this;
    }
    // The value's text.
    std::string ToString() const { return Support::Text(value_); }

   private:
    friend TweenManager;
    // A write that leaves the hot state be: the manager's own, during a restart inside the state,
    // which the runner settles afterwards.
    void SetHeld(T value) { value_ = value; }

    TweenManager& owner_;
    T value_;
  };

  // Only New makes managers (public for std::make_shared).
  class Key {
    friend TweenManager;
    Key() = default;
  };
  TweenManager(Key, std::shared_ptr<ITweenTimeline> timeline, TweenManagerLifetime lifetime, TweenTime time,
               Loop looping, Quillon::Services::Functional::Option<Engine::Handle<Engine::Component>> maybeParentComponent);
  // The context object and the caller data serve diagnostics and are not kept.
  static std::shared_ptr<TweenManager> New(
      std::shared_ptr<ITweenTimeline> timeline, TweenManagerLifetime lifetime, TweenTime time = TweenTime::OnUpdate,
      Loop looping = Loop::single, Engine::Handle<Engine::GameObject> context = nullptr,
      Quillon::Services::Functional::Option<Engine::Handle<Engine::Component>> maybeParentComponent = {},
      Fablet::core::data::CallerData caller = std::source_location::current());
  ~TweenManager() override;

  const std::shared_ptr<ITweenTimeline>& timeline() const { return timeline_; }
  TweenTime time() const { return time_; }
  Field<float> timescale{*this, 1};
  Field<bool> forwards{*this, true};
  Loop looping;
  Field<uint32_t> currentIteration{*this, 0};
  bool isPlaying() const { return isPlaying_; }
  // Text used in error logs.
  const std::string& context() const { return context_; }
  const Quillon::Services::Functional::Option<Engine::Handle<Engine::Component>>& maybeParentComponent() const {
    return maybeParentComponent_;
  }
  const TweenManagerLifetime& lifetime() const { return lifetime_; }

  // Events of a run's start and end, with the direction; made on first access.
  std::shared_ptr<Fablet::core::reactive::IRxObservable2<TweenCallback::Event>> onStart();
  std::shared_ptr<Fablet::core::reactive::IRxObservable2<TweenCallback::Event>> onEnd();
  // Subscribes act with customTracker, or with the manager's own tracker when none is given.
  std::shared_ptr<TweenManager> addOnStartCallback(
      std::function<void(const TweenCallback::Event&)> act,
      std::shared_ptr<Fablet::core::reactive::ITracker> customTracker = nullptr,
      Fablet::core::data::CallerData caller = std::source_location::current());
  std::shared_ptr<TweenManager> addOnEndCallback(
      std::function<void(const TweenCallback::Event&)> act,
      std::shared_ptr<Fablet::core::reactive::ITracker> customTracker = nullptr,
      Fablet::core::data::CallerData caller = std::source_location::current());

  // A reactive view of isPlaying, made on first access.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isPlayingRx();
  // A new value on every call: true after a forward start, false after a backward end; initially false
  // and not updated while it has no subscribers.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isNotZeroStateRx();

  // From the start edge of the direction, iteration 0, then resume.
  std::shared_ptr<TweenManager> play(bool forwards = true);
  // Plays forwards from the start, then jumps to startTime with relative effects.
  std::shared_ptr<TweenManager> play(float startTime);
  // Marks playing and registers with the runner, creating the runner when there is none.
  std::shared_ptr<TweenManager> resume();
  std::shared_ptr<TweenManager> resume(bool forwards);
  // Marks not playing and unregisters when a runner exists; never creates one.
  std::shared_ptr<TweenManager> stop();
  std::shared_ptr<TweenManager> stopAndResetToStart();
  std::shared_ptr<TweenManager> stopAndResetToEnd();
  // Flips the direction; playing or not stays as it was.
  std::shared_ptr<TweenManager> reverse();
  std::shared_ptr<TweenManager> rewind(bool applyEffectsForRelativeTweens = true);
  // The timeline's time to its start edge for the direction (0 forwards, the duration backwards).
  std::shared_ptr<TweenManager> rewindTimePassed(bool applyEffectsForRelativeTweens);

  // Advances by timescale · deltaTime; returns what an element threw (written to the engine console
  // with ", context=" when doLog is set), else None.
  Quillon::Services::Functional::Option<Support::ExceptionRef> update(float deltaTime, bool doLog = true);
  // Advances by the given timeline delta, looping and raising events; element exceptions propagate.
  // Inline: the move of almost every frame, one that stays inside a TweenTimeline of one effect and
  // raises no event, takes a short path with the same effect.
  void updateWithScaledTime(float delta) { UpdateWithScaledTime(concreteTimeline_, delta); }

  // Stops, then disposes the manager's own tracker.
  void Dispose() override;

 private:
  friend class TweenManagerRunner;

  // Where the runner's sets keep this manager (indices into their vectors, -1 when absent).
  struct RunnerSlots {
    const void* owner = nullptr;
    int32_t current = -1, toAdd = -1, toRemove = -1;
  };

  void set_isPlaying(bool value);
  // Ends the hot state of this manager's timeline, if any, before a change that may alter its move.
  void HotFieldChanged() {
    if (concreteTimeline_) concreteTimeline_->CheckIn();
  }
  // updateWithScaledTime; timeline is concreteTimeline_, which the runner keeps at hand so as not to
  // wait for this object.
  void UpdateWithScaledTime(TweenTimeline* timeline, float delta) {
    if (timeline && !startEventDue(*timeline)) {
      const float d = forwards ? delta : -delta, start = timeline->timePassed(), duration = timeline->duration();
      if (timeline->tryStepInside(d)) {
        // A change made during the move may have left the timeline at its end edge.
        if (timeline->timePassed() == (forwards ? duration : 0)) [[unlikely]]
          EndIteration(*timeline, duration, d + start);
        return;
      }
    }
    AdvanceAnyhow(delta);
  }
  // Whether the next move may push onStart: someone listens, iteration 0, at the start edge.
  bool startEventDue(const TweenTimeline& timeline) const {
    return _onStartSubject && currentIteration == 0 && timeline.timePassed() == (forwards ? 0 : timeline.duration());
  }
  // rewindTimePassed without handing out a reference (which would touch the shared count).
  void RewindTime(bool applyEffectsForRelativeTweens);
  // updateWithScaledTime in every case.
  void AdvanceAnyhow(float delta);
  // AdvanceAnyhow, for the runner, when a step from the hot state that holds the time of this
  // manager's timeline leaves the effect: the moves of a loop's restart are made through the state
  // as long as it holds the time (see TweenTimeline::Held), with the same floats, events and ends.
  // The runner settles the state afterwards.
  void AdvanceHeld(float delta);
  // One updateWithScaledTime over the timeline's own type (or its Held view).
  template <class Timeline>
  void Advance(Timeline& timeline, float delta);
  // The end of an iteration whose move reached its edge (reached: the time before the move plus its
  // step, unclamped): ends the run (giving 0) or starts the next iteration (giving the time left to
  // advance).
  template <class Timeline>
  float FinishIteration(Timeline& timeline, float duration, float reached);
  // The rest of an advance whose move (duration being the timeline's before it) left the timeline at
  // its end edge: FinishIteration, then the advance by what is left.
  void EndIteration(TweenTimeline& timeline, float duration, float reached);
  std::shared_ptr<TweenManager> addCallback(
      const std::shared_ptr<Fablet::core::reactive::IRxObservable2<TweenCallback::Event>>& events,
      std::function<void(const TweenCallback::Event&)> act, std::shared_ptr<Fablet::core::reactive::ITracker> customTracker,
      Fablet::core::data::CallerData caller);
  Fablet::core::reactive::Subject2<TweenCallback::Event>& onStartSubject();
  Fablet::core::reactive::Subject2<TweenCallback::Event>& onEndSubject();
  const std::shared_ptr<Fablet::core::reactive::DisposableTracker>& tracker(Fablet::core::data::CallerData caller);

  // What every runner pass reads comes first, to share the first cache line with the public fields.
  TweenTimeline* concreteTimeline_;  // timeline_ when it is a TweenTimeline, else null
  std::shared_ptr<Fablet::core::reactive::Subject2<TweenCallback::Event>> _onStartSubject, _onEndSubject;
  std::shared_ptr<ITweenTimeline> timeline_;
  TweenManagerLifetime lifetime_;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Component>> maybeParentComponent_;
  TweenTime time_;
  bool isPlaying_ = false;
  RunnerSlots runnerSlots_;
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> _tracker;
  std::shared_ptr<Fablet::core::reactive::IRxRef<bool>> _isPlayingRx;
  std::string context_;
};

inline constexpr TweenManager::Loop TweenManager::Loop::single{TIMES_SINGLE, Mode::Normal};
inline constexpr TweenManager::Loop TweenManager::Loop::singleYoYo{2, Mode::YoYo};
inline constexpr TweenManager::Loop TweenManager::Loop::foreverYoYo{TIMES_FOREVER, Mode::YoYo};

}  // namespace Fablet::engine::Tween::fun_tween
