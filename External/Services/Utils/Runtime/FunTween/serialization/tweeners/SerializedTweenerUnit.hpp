/*
 * Adds a stored duration to the common base for tweeners that have no start, end or ease to keep.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2Base.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// A stored tweener with a length but no value.
template <class T>
class SerializedTweenerUnit : public SerializedTweenerV2Base<T> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerUnit";

  float duration() const override { return _duration; }
  // Stores the length as given, including zero or a negative value.
  void trySetDuration(float duration) override { _duration = duration; }

  void VisitFields(Engine::FieldVisitor& v) override {
    // The base's fields are visited first, so they precede the duration.
    SerializedTweenerV2Base<T>::VisitFields(v);
    v("_duration", _duration);
  }

 protected:
  float _duration = 1;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
