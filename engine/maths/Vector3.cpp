/*
 * Implements the 3D vector operations that need roots, trigonometry, clamping or the support
 * helpers. Several build on one another: normalized and Distance on magnitude, SignedAngle on
 * Angle, ProjectOnPlane on Project, and SmoothDamp on ClampMagnitude. Vectors are passed and
 * returned as values, except that set_Item changes its own vector and SmoothDamp updates the
 * caller's velocity.
 */
#include "engine/maths/Vector3.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {

float Vector3::operator[](int32_t index) const {
  Support::CheckIndex(index, 3);
  return index == 0 ? x : index == 1 ? y : z;
}

void Vector3::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 3);
  (index == 0 ? x : index == 1 ? y : z) = value;
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  float length = magnitude();
  // A vector too short to have a reliable direction becomes zero, so callers need no check for
  // division by zero.
  return length > kEpsilon ? *this / length : zero;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  // Takes a single root instead of one per vector; the result is the product of both lengths.
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0;
  // For parallel vectors rounding can give slightly more than 1, and acos would then return NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // From (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1): axis (0, 0, 1) gives +90 and axis
  // (0, 0, -1) gives -90. The axis sets the sign and does not change the size of the angle.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = v.sqrMagnitude();
  // Also returns a zero vector as it is, which keeps the root below from being a zero divisor.
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqr = onNormal.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return zero;
  // Dividing by the squared length means onNormal need not be normalised: (3, 4, 0) onto (2, 0, 0)
  // gives 6 / 4 = 1.5 and so (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

// Removes the part along the normal; with a nearly zero normal Project returns zero and v comes
// back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  // Correct for a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
  return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 difference = target - current;
  float sqr = difference.sqrMagnitude();
  // From 0 to 10 with delta 3 the result is 3; with delta 12 it is target itself, without
  // overshoot. A negative delta moves away instead.
  if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + difference / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  // With deltaTime 0, step is 0 and decay is 1, so the velocity is unchanged and the position
  // stays put apart from rounding.
  float step = omega * deltaTime;
  float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  // Caps how far the spring sees itself from the target, and so how fast it pulls.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // The overshoot test needs the real target, since the next line overwrites the parameter.
  Vector3 goal = target;
  target = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  // Uses the velocity from before this step, as temp does, so temp has to be computed first.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  if (Dot(goal - current, output - goal) > 0) {  // never overshoot the goal
    // Velocity is cleared together with the snap, or the next step would carry the position past
    // the goal.
    output = goal;
    currentVelocity = zero;
  }
  return output;
}

bool Vector3::Equals(const Vector3& other) const {
  return Support::Equal(x, other.x) && Support::Equal(y, other.y) && Support::Equal(z, other.z);
}
int32_t Vector3::GetHashCode() const { return Support::HashCombine(x, y, z); }

std::string Vector3::ToString() const { return ToString("F2"); }

std::string Vector3::ToString(std::string_view format) const {
  return "(" + Support::FormatNumber(x, format) + ", " + Support::FormatNumber(y, format) + ", " +
         Support::FormatNumber(z, format) + ")";
}

}  // namespace Engine
