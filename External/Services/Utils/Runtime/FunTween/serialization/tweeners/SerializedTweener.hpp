/*
 * Turns stored settings into runtime tweeners, one for each target. The constructor supplies the
 * value operations, the adder and the reader of current values, while derived classes supply
 * convert and mutator. On request, elements() reads each target, picks or builds a Tween according
 * to _mode and pairs it with that target. SimpleSerializedTweener fills in both virtual methods
 * for the case where the stored and tweened kinds are the same.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerBase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerOps.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// A component-based stored tweener: one runtime tweener per target from _start to _end (of the stored
// kind S, converted to the tweened value A) over _duration under _ease, in the stored _mode. The
// elements are made anew on each request; a missing target throws MissingReferenceError then.
template <class S, class A, class T>
class SerializedTweener : public SerializedTweenerBase {
 public:
  static constexpr std::string_view typeName = "SerializedTweener";

  float duration() override { return _duration; }
  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override {
    std::vector<std::shared_ptr<TweenTimelineElement>> made;
    made.reserve(_targets.size());
    // Filled on first need and then reused, because outside RelativeFromCreation the tween does
    // not depend on the target.
    std::shared_ptr<const fun_tween::Tween<A>> shared;
    for (const Engine::Handle<T>& target : _targets) {
      // Read in every mode, although only RelativeFromCreation uses the value: this read is what
      // makes a missing target throw here, before any list is returned.
      const A current = extract(target);
      std::shared_ptr<const fun_tween::Tween<A>> tween;
      // With a current value of 5, a start of 0 and an end of 2, the tween runs from 5 to 7. It is
      // marked as not relative because both ends already include the current value.
      if (_mode == Mode::RelativeFromCreation) {
        tween = MakeTween(add(current, convert(_start)), add(current, convert(_end)), false);
      } else {
        if (!shared) shared = MakeTween(convert(_start), convert(_end), _mode == Mode::Relative);
        tween = shared;
      }
      made.push_back(std::make_shared<Tweener<A, Engine::Handle<T>>>(tween, target, mutator()));
    }
    return made;
  }
  // The ease is the only part to invalidate, since elements() rebuilds its tweens from the fields
  // on each call.
  void invalidate() override { _ease.invalidate(); }

  // "current + (0 to 2) over 1s with Linear on 2 targets"
  std::string ToString() const override {
    // Stays empty if _mode holds a value outside the three cases.
    std::string change;
    switch (_mode) {
      // The end goes first, so with subtracting ops a start of 1 and an end of 3 show as 2. The
      // other modes print the stored values unconverted.
      case Mode::Relative: change = Support::Text(ops.diff(convert(_end), convert(_start))); break;
      case Mode::RelativeFromCreation: change = Support::Format("current + ({0} to {1})", _start, _end); break;
      case Mode::Absolute: change = Support::Format("{0} to {1}", _start, _end); break;
    }
    return Support::Format("{0} over {1}s with {2} on {3} targets", change, _duration, _ease.ToString(),
                           static_cast<int32_t>(_targets.size()));
  }

  // The quoted names are the keys handed to the visitor, so renaming one would break the match
  // with stored data.
  void VisitFields(Engine::FieldVisitor& v) override {
    v("_mode", _mode);
    v("_start", _start);
    v("_end", _end);
    v("_duration", _duration);
    v("_ease", _ease);
    v("_targets", _targets);
  }

  Mode _mode = Mode::RelativeFromCreation;
  S _start;
  S _end;
  float _duration = 1;
  eases::SerializedEase _ease;
  // Begins with one empty handle, not an empty list; elements() throws until that slot is filled.
  std::vector<Engine::Handle<T>> _targets{Engine::Handle<T>()};

  // Set only by the constructor; being const, these three also rule out assigning one tweener to
  // another.
  const typename fun_tween::Tween<A>::Ops ops;
  const SerializedTweenerOps::AddFunc<A> add;
  const SerializedTweenerOps::ExtractFunc<A, T> extract;

 protected:
  // The default goes to both ends, so a new tweener describes no change until one of them is
  // edited.
  SerializedTweener(typename fun_tween::Tween<A>::Ops ops, SerializedTweenerOps::AddFunc<A> add,
                    SerializedTweenerOps::ExtractFunc<A, T> extract, S defaultValue)
      : _start(defaultValue),
        _end(defaultValue),
        ops(std::move(ops)),
        add(std::move(add)),
        extract(std::move(extract)) {}

  // Maps a stored value to the tweened kind; it runs again on each elements() call, and once per
  // target for each end in RelativeFromCreation.
  virtual A convert(const S& value) const = 0;
  virtual TweenMutator<A, Engine::Handle<T>> mutator() const = 0;

 private:
  // Uses the ease and duration as they stand at the time of the call.
  std::shared_ptr<const fun_tween::Tween<A>> MakeTween(A start, A end, bool isRelative) {
    return std::make_shared<const fun_tween::Tween<A>>(std::move(start), std::move(end), isRelative, _ease.ease(), ops,
                                                       _duration);
  }
};

// Added name: the two-parameter form, S = A, whose mutator is given to the constructor (C++ cannot
// give a class template two parameter lists under one name).
template <class A, class T>
class SimpleSerializedTweener : public SerializedTweener<A, A, T> {
 protected:
  SimpleSerializedTweener(typename fun_tween::Tween<A>::Ops ops, SerializedTweenerOps::AddFunc<A> add,
                          SerializedTweenerOps::ExtractFunc<A, T> extract, TweenMutator<A, Engine::Handle<T>> mutator,
                          A defaultValue)
      : SerializedTweener<A, A, T>(std::move(ops), std::move(add), std::move(extract), std::move(defaultValue)),
        mutator_(std::move(mutator)) {}

  A convert(const A& value) const override { return value; }
  // Returns a copy, so each runtime tweener receives its own mutator object.
  TweenMutator<A, Engine::Handle<T>> mutator() const override { return mutator_; }

 private:
  TweenMutator<A, Engine::Handle<T>> mutator_;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
