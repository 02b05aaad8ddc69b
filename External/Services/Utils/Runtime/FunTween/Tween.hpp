#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "support/Delegate.hpp"
#include "support/Equality.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {

namespace detail {
// A negative duration is written to the engine console and becomes 0.
float CheckedDuration(float duration);
// The lerp of the float ops; a float tween made with them computes it inline.
inline float LerpFloat(const float& start, const float& end, float y) { return start + (end - start) * y; }
}  // namespace detail

// How one value of A moves from start to end over a duration under an ease. Immutable. Evaluation
// allocates nothing.
template <class A>
class Tween {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "Tween";
  using typeArguments = std::tuple<A>;

  // y is the eased progress, not clamped.
  using Lerp = Support::Delegate<A(const A& start, const A& end, float y)>;
  // The change that leads from a2 to a1.
  using Diff = Support::Delegate<A(const A& a1, const A& a2)>;

  // Interpolation and difference of A; equal when both functions are the same objects.
  struct Ops {
    Lerp lerp;
    Diff diff;
    bool Equals(const Ops& other) const { return lerp == other.lerp && diff == other.diff; }
    friend bool operator==(const Ops& a, const Ops& b) { return a.Equals(b); }
    int32_t GetHashCode() const { return Support::RecordHash(lerp, diff); }
  };

  Tween(A start, A end, bool isRelative, Ease ease, Ops ops, float duration)
      : start_(std::move(start)),
        end_(std::move(end)),
        duration_(detail::CheckedDuration(duration)),
        isRelative_(isRelative),
        lerpPlain_(ops.lerp.plain()),
        ease_(std::move(ease)),
        ops_(std::move(ops)) {}

  const A& start() const { return start_; }
  const A& end() const { return end_; }
  bool isRelative() const { return isRelative_; }
  const Ease& ease() const { return ease_; }
  const Ops& ops() const { return ops_; }
  const Lerp& lerp() const { return ops_.lerp; }
  const Diff& diff() const { return ops_.diff; }
  float duration() const { return duration_; }

  // The value at a time since the start, not clamped. A zero-length tween stands at its end from time
  // 0 on and at its start before.
  A evalAt(float time) const {
    const float progress = duration_ == 0 ? (time >= 0 ? 1.0f : 0.0f) : time / duration_;
    return LerpTo(ease_(progress));
  }
  // evalAt for a tween of a non-zero duration.
  A evalWithin(float time) const { return LerpTo(ease_(time / duration_)); }
  // Whether a float tween interpolates with the float ops' lerp (which it then computes inline).
  bool lerpsAsFloat() const {
    if constexpr (std::is_same_v<A, float>) return lerpPlain_ == &detail::LerpFloat;
    return false;
  }

  // The absolute value at timePassed, or for a relative tween the change since previousTimePassed. A
  // zero-length tween jumps to its end (forwards) or start (backwards).
  A eval(float previousTimePassed, float timePassed, bool playingForwards) const {
    if (duration_ == 0) {
      if (playingForwards) return isRelative_ ? ops_.diff(end_, start_) : end_;
      return isRelative_ ? ops_.diff(start_, end_) : start_;
    }
    A v = evalAt(timePassed);
    if (!isRelative_) return v;
    return ops_.diff(v, evalAt(previousTimePassed));
  }

  // "Tween[from 0 to 1 over 2s]"
  std::string ToString() const { return Support::Format("{0}[from {1} to {2} over {3}s]", "Tween", start_, end_, duration_); }

 private:
  A LerpTo(float y) const {
    if constexpr (std::is_same_v<A, float>)
      if (lerpsAsFloat()) return detail::LerpFloat(start_, end_, y);
    return lerpPlain_ ? lerpPlain_(start_, end_, y) : ops_.lerp(start_, end_, y);
  }

  // What an evaluation reads comes first.
  A start_;
  A end_;
  float duration_;
  bool isRelative_;
  typename Lerp::Plain lerpPlain_;  // ops_.lerp's, taken once
  Ease ease_;
  Ops ops_;
};

// Writes value into the target, or adds it to the target's current value when isRelative is set.
template <class A, class T>
using TweenMutator = std::function<void(const A& value, const T& target, bool isRelative)>;

}  // namespace Fablet::engine::Tween::fun_tween
