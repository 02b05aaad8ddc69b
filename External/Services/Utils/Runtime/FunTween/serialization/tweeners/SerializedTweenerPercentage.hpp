/*
 * Supplies the arithmetic for Percentage values that SerializedTweenerV2 leaves open, with the
 * target's property left to derived classes.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "External/Services/Utils/Runtime/Functional/Percentage.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of percentages, on their fractions; no clamp.
template <class T>
class SerializedTweenerPercentage : public SerializedTweenerV2<T, Quillon::Services::Functional::Percentage> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerPercentage";

  // The parameter is the eased progress, not a value being tweened. The ends are unwrapped to
  // plain floats, interpolated and wrapped again: from 0.2 to 0.6 at a progress of 0.5 gives 0.4.
  Quillon::Services::Functional::Percentage lerp(float percentage) const override {
    return Quillon::Services::Functional::Percentage(this->_start.value() +
                                                     (this->_end.value() - this->_start.value()) * percentage);
  }
  // Relies on the operators of Percentage itself, unlike lerp, which works on the raw fractions.
  Quillon::Services::Functional::Percentage add(const Quillon::Services::Functional::Percentage& a,
                                                const Quillon::Services::Functional::Percentage& b) const override {
    return a + b;
  }
  Quillon::Services::Functional::Percentage subtract(
      const Quillon::Services::Functional::Percentage& a,
      const Quillon::Services::Functional::Percentage& b) const override {
    return a - b;
  }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
