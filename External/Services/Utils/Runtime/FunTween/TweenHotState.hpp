#pragma once
#include <cmath>
#include <cstdint>

#include "External/Services/Utils/Runtime/FunTween/BuiltinEases.hpp"

namespace Fablet::engine::Tween::fun_tween {

// What a runner pass reads and writes of a playing manager whose timeline is a TweenTimeline of one
// absolute float tweener, in one cache line of the runner's array: the manager, its timeline and the
// tweener are not touched by a step that stays inside the effect.
//
// While Live the state holds the timeline's time and last direction, which the timeline then reads
// from here. Whatever may change a move (any change of the timeline, a write of the manager's
// direction, time scale or iteration, a start subject made) first hands them back to the timeline (its
// check-in), which leaves the state Stale; the runner takes it afresh from the manager, timeline and
// tweener before the next step. Main thread only.
struct alignas(64) TweenHotState {
  enum class Status : uint8_t {
    Stale,        // to be taken from the cold side before the next step
    Cold,         // not a timeline of one absolute float tweener: every step takes the general path
    Live,         // holds the timeline's time; nothing can stop the manager but itself
    LiveBounded,  // Live, for a manager whose lifetime or parent component is asked before each step
  };
  // Writes the tweener's value at progress (its time over its duration) into its target.
  using Move = void (*)(TweenHotState& state, float progress);
  using Function = void (*)();

  // The value a move hands its mutator (by reference, so it lives here; first, so that its address
  // is the state's, which the move is given).
  float value = 0;
  // The timeline's, while Live.
  float time = 0;
  // While Live, the manager's time scale, negated when it plays backwards. NaN in every other status
  // (LiveBounded included, whose scale the runner takes from the manager), so that a step's range test
  // alone tells a pass whether the state may be stepped in place.
  float scale = NAN;
  // above < t < below exactly when t lies within the effect and strictly inside the timeline; both
  // are numbers once the state has been live, and below is then the timeline's duration (the effect
  // reaches its end). While Live the time lies there too, or the state was just taken and the time is
  // where a step inside may start from: within the effect and not at a start edge where a start event
  // may be due.
  float above = 0, below = 0;
  float startsAt = 0;
  // The tween's duration and start, and its end − start, which a lerp multiplies (the same float the
  // lerp works out from the end).
  float duration = 0, start = 0, span = 0;
  EaseKind ease = EaseKind::custom;
  bool lastForwards = false;  // the timeline's, while Live
  Status status = Status::Stale;
  Move move = nullptr;
  Function mutator = nullptr;  // the tweener's mutator as a plain function, for the moves that call it
  alignas(8) unsigned char bound[8] = {};  // the target itself, or where the move finds it

  bool live() const { return status >= Status::Live; }
};

static_assert(sizeof(TweenHotState) == 64, "one cache line");

}  // namespace Fablet::engine::Tween::fun_tween
