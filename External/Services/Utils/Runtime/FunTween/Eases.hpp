#pragma once
#include <cstdint>

#include "External/Services/Utils/Runtime/FunTween/BuiltinEases.hpp"
#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"

namespace Fablet::engine::Tween::fun_tween {

// The standard eases, in the order of the stored ease codes, and the punch-ease factory. Every ease
// takes any float and extrapolates its formula outside 0..1; none allocates.
struct Eases {
  static constexpr float HALF_PI = BuiltinEases::HALF_PI;

  static const Ease linear, quadIn, quadOut, quadInOut, cubicIn, cubicOut, cubicInOut, quartIn, quartOut,
      quartInOut, quintIn, quintOut, quintInOut, sineIn, sineOut, sineInOut, circularIn, circularOut,
      circularInOut, expoIn, expoOut, expoInOut, elasticIn, elasticOut, elasticInOut, backIn, backOut, backInOut,
      bounceIn, bounceOut, bounceInOut;

  // A new ease that starts at 0, swings to 1, then back and forth with decaying amplitude over
  // max(vibrato, 2) segments and ends at 0; elasticity (clamped to 0..1) scales the opposite swings.
  static Ease punch(int32_t vibrato, float elasticity);
  // Which standard ease this is (equal to that field), or custom for any other.
  static EaseKind kindOf(const Ease& ease);
};

}  // namespace Fablet::engine::Tween::fun_tween
