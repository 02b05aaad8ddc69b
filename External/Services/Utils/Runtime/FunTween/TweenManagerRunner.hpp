#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenHotState.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTime.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::engine::Tween::fun_tween {

class TweenManager;
class TweenTimeline;

// Advances every playing tween manager: one component per engine, on a scene object
// "TweenManagerRunner" that survives scene loads, made by the first resume. It keeps one set per
// TweenTime and advances each from the hook and clock its TweenTime names: per frame the scaled then
// the unscaled set, likewise per late frame, and the fixed-step set per fixed step.
class TweenManagerRunner final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "TweenManagerRunner";

  // The managers of one TweenTime. Changes made while the set is being advanced wait until the pass
  // ends. Each manager keeps its slots in the vectors, so add, remove and membership are O(1) and a
  // pass allocates nothing once the vectors have grown. A manager whose timeline is a TweenTimeline of
  // one absolute float tweener is stepped through its hot state (TweenHotState) while its move stays
  // inside the effect, and restarts its loop there; every other step takes the manager's own path.
  class Tweens {
   public:
    explicit Tweens(const TweenManagerRunner& runner) : runner_(runner), hot_(1) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    // Managers that were still in the set are no longer advanced (until resumed with another runner).
    ~Tweens();

    // In the runner's current phase tm's state is applied at its time first; when that throws, the
    // error is logged and tm is not added (and marked not playing). While running, tm joins at the
    // pass's end (or stays, when it was leaving).
    void add(const std::shared_ptr<TweenManager>& tm);
    // While running, tm leaves at the pass's end.
    void remove(const std::shared_ptr<TweenManager>& tm);
    // Advances every manager whose lifetime and parent allow it; drops (logged) those that throw and
    // the others; then applies the deferred changes, also when an exception escapes.
    void runOn(float deltaTime);

    bool running() const { return running_; }
    int32_t count() const { return static_cast<int32_t>(current_.size()); }
    bool contains(const TweenManager& tm) const;
    // How many managers hold a live hot state, which their next step may take (for diagnostics).
    int32_t liveCount() const;

   private:
    enum class List { Current, ToAdd, ToRemove };
    // What a pass needs of a manager in current_, at the same index, for a step without a hot state:
    // the objects it reads, to fetch them ahead, and whether its lifetime and parent can ever stop it.
    // None of it changes while the manager lives.
    struct Objects {
      TweenManager* manager;
      TweenTimeline* timeline;      // the manager's, when it is a TweenTimeline
      TweenTimeline* freeTimeline;  // timeline, when neither lifetime nor parent can stop the manager
      const void* element;          // its sole element, else the manager
    };
    static Objects ObjectsOf(TweenManager& tm);
    static void Prefetch(const Objects& objects);
    // The step of a manager through its live hot state at the given scale (a Live state's own), when
    // the move stays inside the effect: true then (the step is done, a failure included). False,
    // changing nothing, when the move would leave the effect, or for a NaN scale.
    bool StepHot(TweenHotState& state, float scale, float deltaTime);
    // The rest of a step inside of the hot state at index i, in that direction, whose move handed the
    // time back: the timeline's direction, and the end of an iteration when a change during the move
    // left the timeline at its end edge.
    void Changed(size_t i, bool forwards);
    // The scale of a step of tm's hot state: its time scale, negated when it plays backwards.
    static float ScaleOf(const TweenManager& tm);
    // The index of a state of hot_.
    size_t Index(const TweenHotState& state) const;
    // The rest of runOn for the manager at index i: its leaving when it may not run any more, a hot
    // state taken afresh, else the manager's own step.
    void Advance(size_t i, float deltaTime);
    // update(deltaTime, false) of the manager at index i, without building its result.
    void Step(size_t i, float deltaTime);
    // Step, for a manager whose live hot state's step left the effect: a loop's restart is made in the
    // state (see TweenManager::AdvanceHeld), which is then settled.
    void Restart(size_t i, float deltaTime);
    // Logs the failure being handled and lets the manager at index i leave.
    void Failed(size_t i);
    // Takes the hot state at index i from its manager, timeline and tweener: Live (or LiveBounded);
    // Stale still when the next step cannot start inside; Cold for good when it is no such timeline.
    void Refresh(size_t i);
    // Leaves the hot state at index i, which holds its timeline's time, Live (with the manager's
    // scale) or LiveBounded when the next step may start from there inside, else hands the time back.
    void Settle(size_t i);
    // Hands the time back to the timeline of the hot state at index i, or of every one.
    void CheckIn(size_t i);
    void CheckInAll();
    std::vector<std::shared_ptr<TweenManager>>& Vector(List list);
    static int32_t& Slot(TweenManager& tm, List list);
    bool In(const TweenManager& tm, List list) const;
    void Insert(const std::shared_ptr<TweenManager>& tm, List list);
    void Erase(TweenManager& tm, List list);
    void FinishPass();

    const TweenManagerRunner& runner_;
    std::vector<std::shared_ptr<TweenManager>> current_, toAdd_, toRemove_, leaving_;
    // Beside current_, at the same indices; hot_ ends with one more state, never live.
    std::vector<Objects> objects_;
    std::vector<TweenHotState> hot_;
    bool running_ = false;
  };

  // The live runner, or a new one on a new surviving scene object. Outside play mode it throws
  // InvalidOperationException instead of creating anything.
  static TweenManagerRunner& instance();
  // Whether a live runner exists; never creates one.
  static bool hasActiveInstance();
  // While set, the per-frame pass is skipped (late and fixed passes still run).
  static bool& pauseUpdates();
  // Whether a manager of time belongs to phase.
  static bool phaseEqualsTweenTime(EnginePhase phase, TweenTime time);

  EnginePhase phase() const { return phase_; }
  Tweens& onUpdate() { return onUpdate_; }
  Tweens& onUpdateUnscaled() { return onUpdateUnscaled_; }
  Tweens& onFixedUpdate() { return onFixedUpdate_; }
  Tweens& onLateUpdate() { return onLateUpdate_; }
  Tweens& onLateUpdateUnscaled() { return onLateUpdateUnscaled_; }

  void add(const std::shared_ptr<TweenManager>& tweenManager);
  void remove(const std::shared_ptr<TweenManager>& tweenManager);
  Tweens& lookupSet(TweenTime time);

  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  EnginePhase phase_ = EnginePhase::Frame;
  Tweens onUpdate_{*this}, onUpdateUnscaled_{*this}, onFixedUpdate_{*this}, onLateUpdate_{*this},
      onLateUpdateUnscaled_{*this};
};

}  // namespace Fablet::engine::Tween::fun_tween
