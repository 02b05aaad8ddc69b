/*
 * Component-wise vector helpers, projection onto a line or segment, and text for comparing
 * vectors. The 2D and 3D overloads of the projection functions share the templates Ratio and
 * ClosestPoint, so a change there reaches both. The printing functions share a six-decimal format,
 * which shows differences that a shorter text would hide.
 */
#include "External/Services/Utils/Runtime/VectorExts.hpp"

#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Format.hpp"

namespace VectorExts {

using Engine::Vector2;
using Engine::Vector3;

Vector3 WithX(Vector3 v, float f) { return {f, v.y, v.z}; }
Vector3 WithY(Vector3 v, float f) { return {v.x, f, v.z}; }
Vector3 WithZ(Vector3 v, float f) { return {v.x, v.y, f}; }
Vector2 WithX(Vector2 v, float f) { return {f, v.y}; }
Vector2 WithY(Vector2 v, float f) { return {v.x, f}; }
Vector3 WithZ(Vector2 v, float f) { return {v.x, v.y, f}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
Vector3 Multiply(Vector3 v, Vector3 other) { return {v.x * other.x, v.y * other.y, v.z * other.z}; }
Vector3 MultiplyX(Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector2 Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

// The tolerance is absolute and does not grow with the size of the components. A NaN in either
// vector makes the answer false.
bool Approx(Vector3 v, Vector3 other) {
  constexpr float epsilon = 0.0001f;
  return std::fabs(v.x - other.x) < epsilon && std::fabs(v.y - other.y) < epsilon && std::fabs(v.z - other.z) < epsilon;
}

namespace {

// Divides the dot product of (vector - a) and d by d's squared length, which is what `length`
// holds, so no square root is needed. For a = (0, 0), b = (4, 0) and vector = (1, 3) that is 4 /
// 16 = 0.25. The zero test avoids 0 / 0 when a equals b.
template <class V>
float Ratio(V vector, V a, V b) {
  V d = b - a;
  float length = V::Dot(d, d);
  return length == 0 ? 0.0f : V::Dot(vector - a, d) / length;
}

// Goes on from Ratio: 0.25 in the example there gives the point (1, 0) and true. A ratio of
// exactly 0 or 1 still counts as on the segment, so a == b gives a and true. The points are passed
// by value, so closestPoint may be the caller's own p, a or b.
template <class V>
bool ClosestPoint(V p, V a, V b, V& closestPoint) {
  float t = Ratio(p, a, b);
  if (t < 0) return closestPoint = a, false;
  if (t > 1) return closestPoint = b, false;
  closestPoint = a + (b - a) * t;
  return true;
}

// other's text with the characters that differ from v's marked red.
std::string Compared(float a, float b) {
  std::string sa = Support::FormatNumber(a, "F6"), sb = Support::FormatNumber(b, "F6");
  std::string result;
  // Compares by position, without aligning the digits: from 9.000000 to 10.000000 the first three
  // characters and the last are marked. Where a's text is longer, its surplus leaves no mark.
  for (size_t i = 0; i < sb.size(); ++i) {
    if (i < sa.size() && sa[i] == sb[i])
      result += sb[i];
    else
      result += "<color=red>" + std::string(1, sb[i]) + "</color>";
  }
  return result;
}

}  // namespace

float InverseLerpUnclamped(Vector3 vector, Vector3 a, Vector3 b) { return Ratio(vector, a, b); }
float InverseLerpUnclamped(Vector2 vector, Vector2 a, Vector2 b) { return Ratio(vector, a, b); }
float InverseLerp(Vector3 vector, Vector3 a, Vector3 b) { return Engine::Mathf::Clamp01(Ratio(vector, a, b)); }
float InverseLerp(Vector2 vector, Vector2 a, Vector2 b) { return Engine::Mathf::Clamp01(Ratio(vector, a, b)); }
float RectangleArea(Vector2 v) { return std::fabs(v.x * v.y); }

bool ClosestPointToLineSegment(Vector3 p, Vector3 a, Vector3 b, Vector3& closestPoint) {
  return ClosestPoint(p, a, b, closestPoint);
}

bool ClosestPointToLineSegment(Vector2 p, Vector2 a, Vector2 b, Vector2& closestPoint) {
  return ClosestPoint(p, a, b, closestPoint);
}

std::string ToStringPrecise(Vector3 v) { return Support::Format("({0:F6}, {1:F6}, {2:F6})", v.x, v.y, v.z); }
std::string ToStringPrecise(Vector2 v) { return Support::Format("({0:F6}, {1:F6})", v.x, v.y); }

std::string ToStringCompared(Vector3 v, Vector3 other) {
  return "(" + ToStringPrecise(v) + ") => (" + Compared(v.x, other.x) + ", " + Compared(v.y, other.y) + ", " +
         Compared(v.z, other.z) + ")";
}

}  // namespace VectorExts
