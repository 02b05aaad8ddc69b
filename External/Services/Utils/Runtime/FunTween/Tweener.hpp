#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {

// The timeline element that evaluates a tween and writes the result into one target. A relative tween
// moves its target only when the caller asks for relative effects, and has no state to apply at a time.
// Aligned to a cache line, so that what a move reads of it takes two lines.
template <class A, class T>
class alignas(64) Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "Tweener";
  using typeArguments = std::tuple<A, T>;

  Tweener(std::shared_ptr<const fun_tween::Tween<A>> tween, T t, TweenMutator<A, T> changeState)
      : t_(std::move(t)), changeState_(std::move(changeState)), tween_(*Support::NotNull(tween)) {}

  // The tweener keeps its own copy of the (immutable) tween, next to its target.
  const fun_tween::Tween<A>& tween() const { return tween_; }
  const T& t() const { return t_; }
  const TweenMutator<A, T>& changeState() const { return changeState_; }

  float duration() const override { return tween_.duration(); }
  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool, bool) override {
    // Two calls, so that each is compiled for its kind of tween.
    if (!tween_.isRelative())
      changeState_(tween_.eval(previousTimePassed, timePassed, playingForwards), t_, false);
    else if (applyEffectsForRelativeTweens)
      changeState_(tween_.eval(previousTimePassed, timePassed, playingForwards), t_, true);
  }
  InsideMove insideMove() const override {
    if (tween_.isRelative()) return &MoveInside<true>;
    if constexpr (std::is_same_v<A, float>)
      if (tween_.lerpsAsFloat()) return &MoveFloatInside;
    return &MoveInside<false>;
  }
  bool asApplyStateAt(IApplyStateAt*& applier) override {
    applier = this;
    return true;
  }
  void applyStateAt(float time) override {
    if (!tween_.isRelative()) changeState_(tween_.evalAt(time), t_, false);
  }

  // "Tweener[relative on target, Tween[…]]"
  std::string ToString() const {
    return Support::Format("{0}[{1}on {2}, {3}]", "Tweener", tween_.isRelative() ? "relative " : "", t_,
                           tween_.ToString());
  }

 private:
  // setRelativeTimePassed with relative effects, for a tween of a non-zero duration (which a move
  // between two different times within it implies).
  template <bool relative>
  static void MoveInside(TweenTimelineElement& element, float previousTimePassed, float timePassed) {
    auto& self = static_cast<Tweener&>(element);
    const fun_tween::Tween<A>& tween = self.tween_;
    if constexpr (relative)
      self.changeState_(tween.diff()(tween.evalWithin(timePassed), tween.evalWithin(previousTimePassed)), self.t_,
                        true);
    else
      self.changeState_(tween.evalWithin(timePassed), self.t_, false);
  }

  // MoveInside<false> for a float tween that lerps as floats, with the lerp's choice made once.
  static void MoveFloatInside(TweenTimelineElement& element, float, float timePassed) {
    auto& self = static_cast<Tweener&>(element);
    const fun_tween::Tween<A>& tween = self.tween_;
    self.changeState_(detail::LerpFloat(tween.start(), tween.end(), tween.ease()(timePassed / tween.duration())),
                      self.t_, false);
  }

  // What a move reads comes first.
  T t_;
  TweenMutator<A, T> changeState_;
  fun_tween::Tween<A> tween_;
};

}  // namespace Fablet::engine::Tween::fun_tween
