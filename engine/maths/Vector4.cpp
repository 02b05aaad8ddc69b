/*
 * Holds the vector operations that need square roots, index checks, hashing or text. Lengths build
 * on sqrMagnitude, Lerp clamps its factor and hands over to LerpUnclamped, and the plain ToString
 * passes a default format to the other overload.
 */
#include "engine/maths/Vector4.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {

float Vector4::operator[](int32_t index) const {
  Support::CheckIndex(index, 4);
  return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

void Vector4::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 4);
  (index == 0 ? x : index == 1 ? y : index == 2 ? z : w) = value;
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  float length = magnitude();
  // Testing the length before dividing makes a zero vector yield zero instead of NaN components.
  return length > kEpsilon ? *this / length : zero;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  float sqr = Dot(b, b);
  // A near-zero b has no usable direction. Otherwise b is scaled by Dot(a, b) / Dot(b, b): (2, 3,
  // 0, 0) on (4, 0, 0, 0) gives 8 / 16, so (2, 0, 0, 0).
  if (sqr < Mathf::Epsilon) return zero;
  return b * (Dot(a, b) / sqr);
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}
float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 difference = target - current;
  float sqr = difference.sqrMagnitude();
  // Prevents overshooting and a division by zero. From the origin to (3, 4, 0, 0), sqr is 25: a
  // step of 5 returns target, a step of 2 gives (1.2, 1.6, 0, 0). A negative step fails the second
  // test and moves away from target.
  if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + difference / std::sqrt(sqr) * maxDistanceDelta;
}

bool Vector4::Equals(const Vector4& other) const {
  return Support::Equal(x, other.x) && Support::Equal(y, other.y) && Support::Equal(z, other.z) &&
         Support::Equal(w, other.w);
}
int32_t Vector4::GetHashCode() const { return Support::HashCombine(x, y, z, w); }

std::string Vector4::ToString() const { return ToString("F2"); }

std::string Vector4::ToString(std::string_view format) const {
  return "(" + Support::FormatNumber(x, format) + ", " + Support::FormatNumber(y, format) + ", " +
         Support::FormatNumber(z, format) + ", " + Support::FormatNumber(w, format) + ")";
}

}  // namespace Engine
