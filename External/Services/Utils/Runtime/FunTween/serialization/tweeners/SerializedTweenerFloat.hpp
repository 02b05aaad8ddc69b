/*
 * Supplies the float arithmetic that SerializedTweenerV2 leaves open; derived classes add get and
 * set for the actual property.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of floats; no clamp.
template <class T>
class SerializedTweenerFloat : public SerializedTweenerV2<T, float> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerFloat";

  // Values outside 0 to 1 extrapolate, so a tween from 2 to 10 gives 12 at a percentage of 1.25.
  float lerp(float percentage) const override { return this->_start + (this->_end - this->_start) * percentage; }
  float add(const float& a, const float& b) const override { return a + b; }
  float subtract(const float& a, const float& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
