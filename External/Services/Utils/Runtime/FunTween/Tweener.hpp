#pragma once
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "External/Services/Utils/Runtime/FunTween/BuiltinEases.hpp"
#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenHotState.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {

// The timeline element that evaluates a tween and writes the result into one target. A relative tween
// moves its target only when the caller asks for relative effects, and has no state to apply at a time.
// Aligned to a cache line, so that what a move reads of it takes two lines.
//
// An absolute float tweener also hands a runner its hot form (see TweenHotState). There a standard ease
// is evaluated by kind, inline, and a mutator made from a plain function (as the engine's are) is called
// as that function with the target kept beside it, the hot-path form of a per-frame callback; a custom
// ease or any other mutator is called through its callable, as in every other move.
template <class A, class T>
class alignas(64) Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "Tweener";
  using typeArguments = std::tuple<A, T>;

  Tweener(std::shared_ptr<const fun_tween::Tween<A>> tween, T t, TweenMutator<A, T> changeState)
      : t_(std::move(t)),
        changeState_(std::move(changeState)),
        tween_(*Support::NotNull(tween)),
        easeKind_(std::is_same_v<A, float> ? Eases::kindOf(tween_.ease()) : EaseKind::custom),
        plain_(PlainOf(changeState_)) {}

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
  bool hotForm(TweenHotState& state) const override {
    if constexpr (std::is_same_v<A, float>) {
      if (tween_.isRelative() || !tween_.lerpsAsFloat()) return false;
      state.duration = tween_.duration();
      state.start = tween_.start();
      state.span = tween_.end() - tween_.start();
      state.ease = easeKind_;
      if (easeKind_ == EaseKind::custom || !plain_) {
        ::new (static_cast<void*>(state.bound)) const Tweener*(this);
        state.move = &MoveThroughCallables;
        return true;
      }
      state.mutator = reinterpret_cast<TweenHotState::Function>(plain_);
      const bool linear = easeKind_ == EaseKind::linear;
      if constexpr (targetFitsState) {
        ::new (static_cast<void*>(state.bound)) T(t_);
        state.move = linear ? &MovePlain<true, true> : &MovePlain<true, false>;
      } else {
        ::new (static_cast<void*>(state.bound)) const T*(&t_);
        state.move = linear ? &MovePlain<false, true> : &MovePlain<false, false>;
      }
      return true;
    } else {
      (void)state;
      return false;
    }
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

  // The mutator as the plain function it may have been made from.
  using Plain = void (*)(const A& value, const T& target, bool isRelative);
  static Plain PlainOf(const TweenMutator<A, T>& mutator) {
    const Plain* plain = mutator.template target<Plain>();
    return plain ? *plain : nullptr;
  }
  // A target kept in the hot state itself.
  static constexpr bool targetFitsState = sizeof(T) <= sizeof(TweenHotState::bound) &&
                                          alignof(T) <= alignof(TweenHotState) && std::is_trivially_copyable_v<T>;
  // What hotForm placed in the state's bound (the state is filled afresh before every use).
  template <class B>
  static const B& Bound(const TweenHotState& state) {
    return *std::launder(reinterpret_cast<const B*>(state.bound));
  }

  // MoveFloatInside from a hot state of a standard ease (linear, or any, by its kind) and a plain mutator,
  // whose target is in the state (inlineTarget) or kept by the tweener. The value is handed over from
  // the state, so that the mutator's call ends the move.
  template <bool inlineTarget, bool linear>
  static void MovePlain(TweenHotState& state, float progress) {
    const float eased = linear ? progress : BuiltinEases::Evaluate(state.ease, progress);
    state.value = state.start + state.span * eased;  // LerpFloat(start, end, eased)
    const auto mutate = reinterpret_cast<Plain>(state.mutator);
    if constexpr (inlineTarget)
      mutate(state.value, Bound<T>(state), false);
    else
      mutate(state.value, *Bound<const T*>(state), false);
  }
  // MoveFloatInside from a hot state, through the tweener's own ease and mutator.
  static void MoveThroughCallables(TweenHotState& state, float progress) {
    const Tweener* self = Bound<const Tweener*>(state);
    const fun_tween::Tween<A>& tween = self->tween_;
    self->changeState_(detail::LerpFloat(tween.start(), tween.end(), tween.ease()(progress)), self->t_, false);
  }

  // What a move reads comes first.
  T t_;
  TweenMutator<A, T> changeState_;
  fun_tween::Tween<A> tween_;
  EaseKind easeKind_;  // of tween_'s ease
  Plain plain_;        // changeState_'s plain function, else null
};

}  // namespace Fablet::engine::Tween::fun_tween
