#pragma once

namespace Fablet::engine::Tween::fun_tween {

class IApplyStateAt;
struct TweenHotState;

// Everything placed on a tween timeline. Its time runs from 0 to its duration, relative to its own
// start; the enclosing timeline moves it with setRelativeTimePassed.
class TweenTimelineElement {
 public:
  virtual ~TweenTimelineElement() = default;
  // Seconds; never changes for a given element.
  virtual float duration() const = 0;
  // The element's time moves from previousTimePassed (unclamped) to timePassed in the given direction.
  // With applyEffectsForRelativeTweens false relative tweeners do nothing (rewinds and resets);
  // exitTween: the enclosing time left the element's range in this move; isReset: a reset of all
  // elements.
  virtual void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                                     bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) = 0;
  // Writes the element's state applier (valid while the element lives) and returns true, or writes null
  // and returns false when it has no state that can be applied at a time.
  virtual bool asApplyStateAt(IApplyStateAt*& applier) = 0;

  // What setRelativeTimePassed(previousTimePassed, timePassed, any direction, true, false, false) does
  // when both times lie within 0..duration and differ, as a plain function; a timeline of one effect
  // takes it once, for its most common move. Null (the default) when the element has none.
  using InsideMove = void (*)(TweenTimelineElement& element, float previousTimePassed, float timePassed);
  virtual InsideMove insideMove() const { return nullptr; }
  // For an absolute float tweener: fills in what a runner's hot state needs to make that move without
  // calling the element (its tween, its move and the mutator and target the move writes through) and
  // returns true. False, changing nothing, for every other element (the default).
  virtual bool hotForm(TweenHotState& /*state*/) const { return false; }
};

// An element whose state can be set to what it is at a relative time, skipping what lies between.
class IApplyStateAt {
 public:
  virtual ~IApplyStateAt() = default;
  virtual void applyStateAt(float time) = 0;
};

// A timeline: an element with a time of its own.
class ITweenTimeline : public TweenTimelineElement, public IApplyStateAt {
 public:
  virtual float timePassed() const = 0;
  // Same as setTimePassed(value, true).
  virtual void set_timePassed(float value) = 0;
  virtual void setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) = 0;
};

}  // namespace Fablet::engine::Tween::fun_tween
