/*
 * Implements the 2D vector operations that need square roots, trigonometry, clamping or the
 * support helpers. Most work on copies and return a new value; set_Item writes to the vector
 * itself and SmoothDamp updates the velocity passed by reference. Lengths are compared as squares
 * where possible, and a root is taken when a real length is needed.
 */
#include "engine/maths/Vector2.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {

float Vector2::operator[](int32_t index) const {
  Support::CheckIndex(index, 2);
  return index == 0 ? x : y;
}

void Vector2::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 2);
  (index == 0 ? x : y) = value;
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  float length = magnitude();
  // The threshold avoids dividing by a zero or tiny length.
  return length > kEpsilon ? *this / length : zero;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
  // One root of the product of squared lengths equals the product of the two lengths.
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0;
  // Rounding can push the quotient just outside [-1, 1], where acos gives NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, so the result is +90;
  // swapped, it is -90.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqr = v.sqrMagnitude();
  // A zero vector also leaves here, so the division below has a nonzero length. (3, 4) limited to
  // 2 goes on and becomes (1.2, 1.6).
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  // Needs a unit normal: (1, -1) against (0, 1) has dot -1 and gives (1, 1).
  return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 difference = target - current;
  float sqr = difference.sqrMagnitude();
  // The sqr == 0 test prevents a division by zero below. A negative delta skips the second test
  // and moves away from target.
  if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + difference / std::sqrt(sqr) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
  smoothTime = std::max(0.0001f, smoothTime);
  // The floor on smoothTime keeps omega at 20000 or less.
  float omega = 2.0f / smoothTime;
  float step = omega * deltaTime;
  float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  // Limiting the distance limits the speed; an infinite maxSpeed leaves the change as it is.
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Saved because target is next replaced by a point no farther away than the clamped change.
  Vector2 goal = target;
  target = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  // The caller must keep this value and pass it back on the next step, or the motion loses its
  // momentum.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // The dot product is positive once output lies beyond goal as seen from current: from 0 towards
  // 10, an output of 10.5 gives 10 * 0.5 = 5.
  if (Dot(goal - current, output - goal) > 0) {  // never overshoot the goal
    output = goal;
    currentVelocity = zero;
  }
  return output;
}

bool Vector2::Equals(const Vector2& other) const { return Support::Equal(x, other.x) && Support::Equal(y, other.y); }
int32_t Vector2::GetHashCode() const { return Support::HashCombine(x, y); }

std::string Vector2::ToString() const { return ToString("F2"); }

std::string Vector2::ToString(std::string_view format) const {
  return "(" + Support::FormatNumber(x, format) + ", " + Support::FormatNumber(y, format) + ")";
}

}  // namespace Engine
