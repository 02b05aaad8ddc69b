#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenHotState.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Fablet::engine::Tween::fun_tween {

// Elements placed at start times, moved consistently when the timeline's time changes, by steps or
// jumps, in either direction. Every element whose range meets the swept interval is called exactly once
// per move: in start order going forwards, in reverse start order going backwards. The time stays
// within 0..duration.
// Aligned to a cache line, which then holds all that a move of a timeline of one effect reads of it.
// While a runner's hot state holds its time (see TweenHotState), the timeline reads the time and the
// last direction from there, and hands them back to itself before any change.
class alignas(64) TweenTimeline final : public ITweenTimeline {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "TweenTimeline";

  // One placed element; duration = endsAt − startsAt.
  struct Effect {
    float startsAt = 0;
    float endsAt = 0;
    std::shared_ptr<TweenTimelineElement> element;
    float duration = 0;

    Effect() = default;
    Effect(float startsAt, float endsAt, std::shared_ptr<TweenTimelineElement> element)
        : startsAt(startsAt), endsAt(endsAt), element(std::move(element)), duration(endsAt - startsAt) {}
    float relativize(float timePassed) const { return timePassed - startsAt; }
  };

  // Collects effects in insertion order; build sorts them stably by start. Stays usable after build.
  class Builder {
   public:
    static std::shared_ptr<Builder> create();

    float totalDuration() const { return totalDuration_; }
    void set_totalDuration(float value) { totalDuration_ = value; }
    const std::vector<Effect>& effects() const { return effects_; }

    Builder& insert(float at, std::shared_ptr<TweenTimelineElement> element);
    Builder& insert(float at, TweenCallback::Callback callback);
    // Inserts and returns where the element ends.
    float insert2(float at, std::shared_ptr<TweenTimelineElement> element);
    Builder& insert(float at, std::shared_ptr<TweenTimelineElement> element, float& elementEndsAt);
    Builder& append(std::shared_ptr<TweenTimelineElement> element);
    Builder& append(TweenCallback::Callback callback);
    // Appends only when the option holds an element.
    Builder& append(const Quillon::Services::Functional::Option<std::shared_ptr<TweenTimelineElement>>& element);
    float append2(std::shared_ptr<TweenTimelineElement> element);
    Builder& append(std::shared_ptr<TweenTimelineElement> element, float& elementEndsAt);
    // Moves the running end without inserting anything.
    Builder& appendDelay(float delaySeconds);
    // Each build gives a timeline with its own time over the same element objects.
    std::shared_ptr<TweenTimeline> build() const;

   private:
    float totalDuration_ = 0;
    std::vector<Effect> effects_;
  };

  // Keeps the order of effects as given.
  TweenTimeline(float duration, std::vector<Effect> effects);
  // A copy has the time and direction of the original, and no hot state.
  TweenTimeline(const TweenTimeline& other);
  TweenTimeline& operator=(const TweenTimeline& other);
  // The moved-from timeline is left without effects, its sole effect included.
  TweenTimeline(TweenTimeline&& other) noexcept;
  TweenTimeline& operator=(TweenTimeline&& other) noexcept;
  ~TweenTimeline() override { CheckIn(); }

  static std::shared_ptr<TweenTimeline> empty();
  // duration = delay + the element's duration; one effect from delay.
  static std::shared_ptr<TweenTimeline> single(std::shared_ptr<TweenTimelineElement> element, float delay = 0);
  static std::shared_ptr<Builder> builder();
  // Every element at 0.
  static std::shared_ptr<Builder> parallel(std::span<const std::shared_ptr<TweenTimelineElement>> elements);
  static std::shared_ptr<Builder> parallelEnumerable(std::span<const std::shared_ptr<TweenTimelineElement>> elements);
  // Every element at the running end.
  static std::shared_ptr<Builder> sequential(std::span<const std::shared_ptr<TweenTimelineElement>> elements);
  static std::shared_ptr<Builder> sequentialEnumerable(std::span<const std::shared_ptr<TweenTimelineElement>> elements);
  // The i-th timeline at i · delayBetweenEach.
  static std::shared_ptr<Builder> withGrowingDelay(std::span<const std::shared_ptr<ITweenTimeline>> tweens,
                                                   float delayBetweenEach);

  float duration() const override { return duration_; }
  const std::vector<Effect>& effects() const { return effects_; }
  bool lastDirectionWasForwards() const { return hot_ ? hot_->lastForwards : lastDirectionWasForwards_; }

  float timePassed() const override { return hot_ ? hot_->time : _timePassed; }
  void set_timePassed(float value) override { setTimePassed(value, true); }
  // Clamps to 0..duration (NaN to 0); a move only when the clamped time differs from the current one.
  // Inline: tween managers call it on every frame.
  void setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) override {
    CheckIn();
    const float clamped = Clamp(timePassed);
    if (clamped == _timePassed) return;
    Move(_timePassed, clamped, clamped, clamped >= _timePassed, applyEffectsForRelativeTweens, false);
  }
  // What setTimePassed(timePassed() + step, true) does, for the common move of a timeline of one
  // effect: the new time lies strictly inside the timeline, and both times lie within the effect's
  // range. Returns false, changing nothing, for every other move, which then takes setTimePassed.
  bool tryStepInside(float step) {
    CheckIn();
    const float P = _timePassed, T = P + step;
    const SoleEffect& effect = sole_;
    // NaN fails every comparison.
    if (!(T > effect.insideAbove && T < effect.insideBelow)) return false;
    if (!effect.coversTimeline && !(effect.startsAt <= P && P <= effect.endsAt)) return false;
    // A step too small to change the time: setTimePassed would do nothing either.
    if (T == P) [[unlikely]]
      return true;
    const bool F = T > P;
    _timePassed = T;
    // Neither time is at the edge the move leaves from, and the move stays within the effect.
    if (effect.insideMove)
      effect.insideMove(*effect.element, P - effect.startsAt, T - effect.startsAt);
    else
      effect.element->setRelativeTimePassed(P - effect.startsAt, T - effect.startsAt, F, true, false, false);
    lastDirectionWasForwards_ = F;
    return true;
  }
  // The element of a timeline of one effect, else null.
  TweenTimelineElement* soleElement() const { return sole_.element; }
  void setTimePassedToStart() { setTimePassed(0, true); }
  void setTimePassedToEnd() { setTimePassed(duration_, true); }
  void setTimePassedPercentage(float percentage) { setTimePassed(duration_ * percentage, true); }
  // 0 for a timeline of duration 0.
  float timePassedPercentage() const { return duration_ == 0 ? 0 : _timePassed / duration_; }

  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) override;

  // The timeline as a manager's advance sees it when a step from a runner's hot state leaves the
  // effect (a loop's restart): while the state holds the time, tryStepInside and setTimePassed make
  // the same moves with the same floats through the state's move, without handing the time back; once
  // anything has handed it back, they are the timeline's own.
  class Held {
   public:
    explicit Held(TweenTimeline& timeline) : timeline_(timeline) {}
    float duration() const { return timeline_.duration_; }
    float timePassed() const { return timeline_.timePassed(); }
    bool tryStepInside(float step) { return Holds() ? timeline_.StepHeld(step) : timeline_.tryStepInside(step); }
    void setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) {
      if (Holds())
        timeline_.SetTimeHeld(timePassed);
      else
        timeline_.setTimePassed(timePassed, applyEffectsForRelativeTweens);
    }

   private:
    // A tween of duration 0 jumps to an end, which its hot form does not evaluate.
    bool Holds() const { return timeline_.hot_ && timeline_.hot_->duration != 0; }
    TweenTimeline& timeline_;
  };
  bool asApplyStateAt(IApplyStateAt*& applier) override;
  // Applies every effect covering time, in array order; changes neither the time nor the direction.
  void applyStateAt(float time) override;

 private:
  friend class TweenManager;
  friend class TweenManagerRunner;

  // Takes the time and direction back from the hot state that holds them, if any, leaving it Stale.
  void CheckIn() {
    if (hot_) [[unlikely]]
      HandBack();
  }
  void HandBack();
  // For a timeline whose sole effect is an absolute float tweener spanning to its end: hands its time
  // and direction to state (taking them back from any other state first), with the effect's bounds and
  // the tweener's hot form, and leaves state Live; the timeline reads its time from there from now on.
  // False, with the time kept here, for any other timeline.
  bool CheckOut(TweenHotState& state);
  // The last direction, wherever it is kept.
  void SetLastDirection(bool forwards) { (hot_ ? hot_->lastForwards : lastDirectionWasForwards_) = forwards; }
  // tryStepInside and setTimePassed (whose relative effects a hot form never has) while hot_ holds the
  // time, for a tween of a non-zero duration.
  bool StepHeld(float step);
  void SetTimeHeld(float timePassed);

  // What a move reads of the effect of a timeline of one effect, kept inline so that a move does not
  // visit the effects' own memory. Copies and moves of the timeline carry it along with the effects.
  // What tryStepInside reads comes first; duration only serves the general path.
  struct SoleEffect {
    // insideAbove < T < insideBelow exactly when T lies within the effect and strictly inside the
    // timeline; never without an element.
    float insideAbove = 0, insideBelow = 0;
    float startsAt = 0, endsAt = 0;
    TweenTimelineElement* element = nullptr;
    TweenTimelineElement::InsideMove insideMove = nullptr;  // the element's, taken once
    float duration = 0;
    // The effect spans 0..duration, so it holds every time the timeline can stand at.
    bool coversTimeline = false;
  };
  static TweenTimelineElement* ElementOf(const Effect& effect) { return effect.element.get(); }
  static TweenTimelineElement* ElementOf(const SoleEffect& effect) { return effect.element; }
  // The call for MoveForwards and MoveBackwards that makes the element's own move in direction F.
  static auto ElementMove(bool F, bool A, bool isReset);

  float Clamp(float time) const {
    if (time != time) return 0;  // NaN
    return time < 0 ? 0 : duration_ < time ? duration_ : time;
  }
  // setRelativeTimePassed past its early return: the time becomes C, the effects meet the sweep P..T.
  void Move(float P, float T, float C, bool F, bool A, bool isReset);
  void MoveEach(float P, float T, bool F, bool A, bool isReset);
  // The element's part of a move from P to T; call(effect, previousTimePassed, timePassed, exitTween)
  // makes its move.
  template <class E, class Call>
  void MoveForwards(const E& effect, float P, float T, const Call& call) const;
  template <class E, class Call>
  void MoveBackwards(const E& effect, float P, float T, const Call& call) const;

  // What a step inside a timeline of one effect reads fills the first cache line (with the
  // pointers to the tables of virtual functions); the general move's other fields follow.
  float _timePassed = 0;
  bool lastDirectionWasForwards_ = false;
  SoleEffect sole_;  // set exactly while effects_ holds one effect
  float duration_;
  std::vector<Effect> effects_;
  TweenHotState* hot_ = nullptr;  // the hot state holding the time and direction, if any
};

}  // namespace Fablet::engine::Tween::fun_tween
