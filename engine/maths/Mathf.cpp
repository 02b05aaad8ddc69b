/*
 * Provides float maths: thin wrappers over the standard library, then interpolation, wrapping and
 * damping built on them. Repeat underlies the periodic functions, and the angle versions turn the
 * target into current plus the shortest turn before using the plain ones. Nothing is stored here;
 * the velocity of SmoothDamp belongs to the caller, who passes the same variable at each step.
 */
#include "engine/maths/Mathf.hpp"

#include <algorithm>
#include <cmath>

#include "support/Exceptions.hpp"
#include "support/Math.hpp"

namespace Engine::Mathf {

// Angles are in radians here, whereas DeltaAngle and its users work in degrees.
float Sin(float f) { return std::sin(f); }
float Cos(float f) { return std::cos(f); }
float Tan(float f) { return std::tan(f); }
float Asin(float f) { return std::asin(f); }
float Acos(float f) { return std::acos(f); }
float Atan(float f) { return std::atan(f); }
float Atan2(float y, float x) { return std::atan2(y, x); }
float Sqrt(float f) { return std::sqrt(f); }
float Pow(float f, float p) { return std::pow(f, p); }
float Exp(float power) { return std::exp(power); }
float Log(float f) { return std::log(f); }
// Logarithm to base p by change of base: Log(8, 2) is 3.
float Log(float f, float p) { return std::log(f) / std::log(p); }
float Log10(float f) { return std::log10(f); }

int32_t Abs(int32_t value) {
  // The minimum has no positive counterpart in 32 bits.
  if (value == std::numeric_limits<int32_t>::min())
    throw Support::OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return value < 0 ? -value : value;
}

// An empty list gives 0, because std::min and std::max need at least one element.
float Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
float Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
int32_t Min(std::initializer_list<int32_t> values) { return values.size() == 0 ? 0 : std::min(values); }
int32_t Max(std::initializer_list<int32_t> values) { return values.size() == 0 ? 0 : std::max(values); }

float Ceil(float f) { return std::ceil(f); }
float Floor(float f) { return std::floor(f); }
float Round(float f) { return Support::Math::Round(f); }
// Rounding comes before truncation, so -1.5 gives -1 here and -2 in FloorToInt.
int32_t CeilToInt(float f) { return Support::Math::TruncToInt32(std::ceil(f)); }
int32_t FloorToInt(float f) { return Support::Math::TruncToInt32(std::floor(f)); }
int32_t RoundToInt(float f) { return Support::Math::TruncToInt32(Support::Math::Round(f)); }

float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target avoids overshooting it; a negative maxDelta moves away instead.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. Near 0,
  // where that shrinks away, the Epsilon term takes over.
  return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

// Flooring wraps negatives upwards: Repeat(-1, 3) is 2. The clamp absorbs rounding error, so
// length itself can be returned. length must not be 0.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a period of twice the length: PingPong(4, 3) is 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}

// Shortest signed turn in degrees: 350 to 10 gives 20, and 10 to 350 gives -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 by 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float step = omega * deltaTime;
  float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to maxSpeed × smoothTime is what caps the speed.
  float change = Clamp(current - target, -maxChange, maxChange);
  // The real target is kept for the overshoot test, since target is moved next to match the
  // limited change.
  float goal = target;
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Moving from 0 to 10, an output of 10.2 makes both sides true, so it snaps to 10 and stops.
  if ((goal - current > 0.0f) == (output > goal)) {  // never overshoot the goal
    output = goal;
    currentVelocity = 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                    deltaTime);
}

}  // namespace Engine::Mathf
