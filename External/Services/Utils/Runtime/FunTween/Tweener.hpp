#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {

// The timeline element that evaluates a tween and writes the result into one target. A relative tween
// moves its target only when the caller asks for relative effects, and has no state to apply at a time.
template <class A, class T>
class Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "Tweener";
  using typeArguments = std::tuple<A, T>;

  Tweener(std::shared_ptr<const fun_tween::Tween<A>> tween, T t, TweenMutator<A, T> changeState)
      : tween_(*Support::NotNull(tween)), t_(std::move(t)), changeState_(std::move(changeState)) {}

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
  fun_tween::Tween<A> tween_;
  T t_;
  TweenMutator<A, T> changeState_;
};

}  // namespace Fablet::engine::Tween::fun_tween
