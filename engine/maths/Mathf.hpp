#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>

// The engine's float helpers: one place fixes how they compute (half-to-even rounding, the
// approximate comparison, angle wrapping).
namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);
float Sqrt(float f);
float Pow(float f, float p);
float Exp(float power);
float Log(float f);
float Log(float f, float p);
float Log10(float f);

constexpr float Abs(float f) { return f < 0 ? -f : f; }
// Throws OverflowException for the minimum value, which has no positive counterpart.
int32_t Abs(int32_t value);
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
// 0 for an empty list.
float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
int32_t Min(std::initializer_list<int32_t> values);
int32_t Max(std::initializer_list<int32_t> values);

float Ceil(float f);
float Floor(float f);
// Halves go to the even neighbour: Round(2.5) = 2, Round(3.5) = 4.
float Round(float f);
// Out-of-range values saturate; NaN gives 0.
int32_t CeilToInt(float f);
int32_t FloorToInt(float f);
int32_t RoundToInt(float f);
// 1 for zero and positive values, -1 otherwise.
constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : value > max ? max : value;
}
constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
// Reaches target when it is no farther than maxDelta.
float MoveTowards(float current, float target, float maxDelta);
// Hermite ease between from and to, t clamped.
float SmoothStep(float from, float to, float t);
// |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
bool Approximately(float a, float b);

// t wrapped into [0, length].
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// The shortest difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp the short way round, in degrees.
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target. The time step is explicit: the maths layer knows no
// clock (pass Time::deltaTime()).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);

}  // namespace Engine::Mathf
