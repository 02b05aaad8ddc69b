/*
 * Turns linear progress into eased progress with float functions that keep no state. The formulas
 * run from 0 at p = 0 to 1 at p = 1, within float rounding. In a family, the Out curve is the In
 * curve mirrored, 1 - In(1 - p), and InOut plays In over the first half and Out over the second,
 * each at half height. Evaluate selects a formula by EaseKind.
 */
#pragma once
#include <cmath>
#include <cstdint>

// The formulas of the standard eases, inline and by kind: the fields of Eases call them through their
// function pointers, and a runner pass calls them by kind without the callable (the hot-path form of
// a per-frame callback). One definition serves both, so both give the same floats.
namespace Fablet::engine::Tween::fun_tween {

// The standard eases in the order of Eases' fields (and of the stored ease codes); custom is any other
// ease (a punch ease or a caller's function), which is called through its callable.
enum class EaseKind : uint8_t {
  // The values count up from 0 and must keep the order of the table in Eases::kindOf, which casts
  // a table index to this type.
  linear,
  quadIn,
  quadOut,
  quadInOut,
  cubicIn,
  cubicOut,
  cubicInOut,
  quartIn,
  quartOut,
  quartInOut,
  quintIn,
  quintOut,
  quintInOut,
  sineIn,
  sineOut,
  sineInOut,
  circularIn,
  circularOut,
  circularInOut,
  expoIn,
  expoOut,
  expoInOut,
  elasticIn,
  elasticOut,
  elasticInOut,
  backIn,
  backOut,
  backInOut,
  bounceIn,
  bounceOut,
  bounceInOut,
  // Stays last: its value, 31, is one past the last index of that table.
  custom
};

namespace BuiltinEases {

inline constexpr float PI = 3.1415927f;
inline constexpr float HALF_PI = 1.5707964f;
inline constexpr float ELASTIC = 20.420353f;  // 13·(π/2)

inline float Pow2(float x) { return std::exp2(x); }

inline float Linear(float p) { return p; }
inline float QuadIn(float p) { return p * p; }
inline float QuadOut(float p) { return (2 - p) * p; }
// Both pieces give 0.5 at p = 0.5: 2 * 0.25, and (4 - 1) * 0.5 - 1.
inline float QuadInOut(float p) { return p < 0.5f ? 2 * p * p : (4 - 2 * p) * p - 1; }
inline float CubicIn(float p) { return p * p * p; }
inline float CubicOut(float p) {
  // f runs from -1 to 0, so its cube climbs from -1 to 0 and the added 1 lifts it to 0..1. At p =
  // 0.5 this gives -0.125 + 1 = 0.875.
  const float f = p - 1;
  return f * f * f + 1;
}
inline float CubicInOut(float p) {
  if (p < 0.5f) return 4 * p * p * p;
  const float f = 2 * p - 2;
  return 0.5f * f * f * f + 1;
}
inline float QuartIn(float p) { return p * p * p * p; }
inline float QuartOut(float p) {
  const float f = p - 1;
  // An even power loses the sign of f, so it is subtracted from 1 here, where the odd powers are
  // added.
  return 1 - f * f * f * f;
}
inline float QuartInOut(float p) {
  if (p < 0.5f) return 8 * p * p * p * p;
  const float f = p - 1;
  // The factor 8 is 0.5 * 2^4, from doubling the speed and halving the height. At p = 0.75 the
  // result is 1 - 8 * 0.00390625 = 0.96875.
  return 1 - 8 * f * f * f * f;
}
inline float QuintIn(float p) { return p * p * p * p * p; }
inline float QuintOut(float p) {
  const float f = p - 1;
  return f * f * f * f * f + 1;
}
inline float QuintInOut(float p) {
  if (p < 0.5f) return 16 * p * p * p * p * p;
  const float f = p - 1;
  return 16 * f * f * f * f * f + 1;
}
inline float SineIn(float p) { return std::sin((p - 1) * HALF_PI) + 1; }
inline float SineOut(float p) { return std::sin(p * HALF_PI); }
inline float SineInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }
// A quarter circle, real for p in -1..1. At p = 0.6 it gives 1 - sqrt(0.64) = 0.2.
inline float CircularIn(float p) { return 1 - std::sqrt(1 - p * p); }
inline float CircularOut(float p) { return std::sqrt((2 - p) * p); }
inline float CircularInOut(float p) {
  if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
  // With q = 2p - 1 the product under the root is (2 - q) * q, the same as in CircularOut.
  return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}
// The power alone would give 2^-10, about 0.001, at p = 0, so the start is set to exactly 0.
// ExpoOut does the same for its end at 1.
inline float ExpoIn(float p) { return p == 0 ? 0 : Pow2(10 * (p - 1)); }
inline float ExpoOut(float p) { return p == 1 ? 1 : 1 - Pow2(-10 * p); }
inline float ExpoInOut(float p) {
  if (p == 0 || p == 1) return p;
  if (p < 0.5f) return 0.5f * Pow2(20 * p - 10);
  return 1 - 0.5f * Pow2(10 - 20 * p);
}
// The sine makes 3.25 turns over 0..1 while the power of two grows from 2^-10 to 1, so the swings
// widen towards the end.
inline float ElasticIn(float p) { return std::sin(ELASTIC * p) * Pow2(10 * (p - 1)); }
inline float ElasticOut(float p) { return std::sin(-ELASTIC * (p + 1)) * Pow2(-10 * p) + 1; }
inline float ElasticInOut(float p) {
  if (p < 0.5f) return 0.5f * std::sin(ELASTIC * (2 * p)) * Pow2(10 * ((2 * p) - 1));
  const float q = 2 * p - 1;
  // This is (ElasticOut(q) + 1) / 2, written out; the 2 holds both added ones.
  return 0.5f * (std::sin(-ELASTIC * (q + 1)) * Pow2(-10 * q) + 2);
}
// Dips below 0 before it rises: at f = 0.5 it is 0.125 - 0.5 = -0.375.
inline float BackCurve(float f) { return f * f * f - f * std::sin(f * PI); }
inline float BackIn(float p) { return BackCurve(p); }
inline float BackOut(float p) { return 1 - BackCurve(1 - p); }
inline float BackInOut(float p) {
  if (p < 0.5f) return 0.5f * BackCurve(2 * p);
  // f falls from 1 to 0 over the second half, which makes 1 - BackCurve(f) equal to BackOut(2p -
  // 1).
  const float f = 1 - (2 * p - 1);
  return 0.5f * (1 - BackCurve(f)) + 0.5f;
}
inline float BounceOut(float p) {
  // Four parabolas that meet at the value 1, where the curve bounces. At p = 4/11 the first gives
  // 121 * (16/121) / 16 = 1; the second then sinks to 0.7 at p = 6/11 and is back at 1 at p =
  // 8/11. A changed coefficient would open a jump at a join.
  if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
  if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
  if (p < 9 / 10.0f) return (4356 / 361.0f * p * p) - (35442 / 1805.0f * p) + 16061 / 1805.0f;
  return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}
inline float BounceIn(float p) { return 1 - BounceOut(1 - p); }
inline float BounceInOut(float p) {
  if (p < 0.5f) return 0.5f * BounceIn(p * 2);
  return 0.5f * BounceOut(p * 2 - 1) + 0.5f;
}

// The standard ease of that kind at p; custom answers p (it has no formula here).
inline float Evaluate(EaseKind kind, float p) {
  // There is no default case, so a compiler's switch warnings can point out an enumerator added
  // without a formula.
  switch (kind) {
    case EaseKind::linear: return Linear(p);
    case EaseKind::quadIn: return QuadIn(p);
    case EaseKind::quadOut: return QuadOut(p);
    case EaseKind::quadInOut: return QuadInOut(p);
    case EaseKind::cubicIn: return CubicIn(p);
    case EaseKind::cubicOut: return CubicOut(p);
    case EaseKind::cubicInOut: return CubicInOut(p);
    case EaseKind::quartIn: return QuartIn(p);
    case EaseKind::quartOut: return QuartOut(p);
    case EaseKind::quartInOut: return QuartInOut(p);
    case EaseKind::quintIn: return QuintIn(p);
    case EaseKind::quintOut: return QuintOut(p);
    case EaseKind::quintInOut: return QuintInOut(p);
    case EaseKind::sineIn: return SineIn(p);
    case EaseKind::sineOut: return SineOut(p);
    case EaseKind::sineInOut: return SineInOut(p);
    case EaseKind::circularIn: return CircularIn(p);
    case EaseKind::circularOut: return CircularOut(p);
    case EaseKind::circularInOut: return CircularInOut(p);
    case EaseKind::expoIn: return ExpoIn(p);
    case EaseKind::expoOut: return ExpoOut(p);
    case EaseKind::expoInOut: return ExpoInOut(p);
    case EaseKind::elasticIn: return ElasticIn(p);
    case EaseKind::elasticOut: return ElasticOut(p);
    case EaseKind::elasticInOut: return ElasticInOut(p);
    case EaseKind::backIn: return BackIn(p);
    case EaseKind::backOut: return BackOut(p);
    case EaseKind::backInOut: return BackInOut(p);
    case EaseKind::bounceIn: return BounceIn(p);
    case EaseKind::bounceOut: return BounceOut(p);
    case EaseKind::bounceInOut: return BounceInOut(p);
    case EaseKind::custom: break;
  }
  return p;
}

}  // namespace BuiltinEases
}  // namespace Fablet::engine::Tween::fun_tween
