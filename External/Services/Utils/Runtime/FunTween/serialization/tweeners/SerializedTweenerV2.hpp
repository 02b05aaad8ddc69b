#pragma once
#include <exception>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2Base.hpp"
#include "engine/data/MathsFields.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// A stored tweener that writes a value A into its target, from a stored start to a stored end of
// kind S over _duration seconds, shaped by _ease. Applying a time writes set(lerp(ease(time /
// duration))), unclamped; a duration of 0 or less writes the state at progress 1 for times ≥ 0 and
// at progress 0 before.
template <class T, class A, class S = A>
class SerializedTweenerV2 : public SerializedTweenerV2Base<T> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerV2";

  float duration() const override { return _duration; }
  // Stores the length unbounded.
  void trySetDuration(float duration) override { _duration = duration; }
  void applyStateAt(float time) override {
    const float progress = _duration > 0 ? time / _duration : (time >= 0 ? 1.0f : 0.0f);
    set(lerp(_ease.ease()(progress)));
  }

  const S& start() const { return _start; }
  void set_start(S value) { _start = std::move(value); }
  const S& end() const { return _end; }
  void set_end(S value) { _end = std::move(value); }
  const eases::SerializedEaseV2& ease() const { return _ease; }
  void set_ease(eases::SerializedEaseV2 ease) { _ease = std::move(ease); }
  // The target's current value; the zero value when it cannot be read (a destroyed target).
  A _current() const {
    try {
      return get();
    } catch (const std::exception&) {
      return A{};
    }
  }

  // The value at eased progress p; the value kind supplies it.
  virtual A lerp(float percentage) const = 0;
  virtual A add(const A& a, const A& b) const = 0;
  virtual A subtract(const A& a, const A& b) const = 0;
  // The target's property; each throws on a missing target.
  virtual A get() const = 0;
  virtual void set(const A& value) = 0;

  void VisitFields(Engine::FieldVisitor& v) override {
    SerializedTweenerV2Base<T>::VisitFields(v);
    v("_start", _start);
    v("_end", _end);
    v("_duration", _duration);
    v("_ease", _ease);
  }

 protected:
  S _start{};
  S _end{};
  float _duration = 1;
  eases::SerializedEaseV2 _ease;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
