/*
 * Implements rotations as quaternions: conversions from and to Euler angles, axis and angle,
 * directions and matrix columns, plus blending between two rotations. LookRotation and
 * Matrix4x4::rotation both end in FromRotationColumns, while RotateTowards runs through Angle and
 * SlerpUnclamped. A quaternion and its negation are the same rotation, so Angle and the blends
 * allow for the sign, but Equals does not. Several builders finish with Normalize, or fall back to
 * the identity when a direction has no length.
 */
#include "engine/maths/Quaternion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {
namespace {

// Below this cos(x) the x turn is taken as ±90°: z and y can no longer be told apart.
constexpr float kGimbalCosine = 0.00001f;

float NormalizedDegrees(float radians) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees >= 360.0f ? 0.0f : degrees;  // -tiny + 360 rounds up to 360
}

// A dot product this close to 1 counts as the same rotation; Angle then reports exactly 0.
bool IsEqualUsingDot(float dot) { return dot > 1.0f - Quaternion::kEpsilon; }

}  // namespace

float Quaternion::operator[](int32_t index) const {
  Support::CheckIndex(index, 4);
  return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
}

void Quaternion::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 4);
  (index == 0 ? x : index == 1 ? y : index == 2 ? z : w) = value;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  // The turn about z acts first, then x, then y. eulerAngles relies on this same order.
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // The rotation matrix entries that R = Ry · Rx · Rz determines the angles from.
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m01 = 2 * (q.x * q.y - q.w * q.z);
  float m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m20 = 2 * (q.x * q.z - q.w * q.y), m21 = 2 * (q.y * q.z + q.w * q.x);
  float cosX = std::hypot(m10, m11);  // m10 = cos x · sin z, m11 = cos x · cos z, m12 = -sin x
  // cosX is never negative, so x lies within -90 to 90 degrees before wrapping: -30 is returned as
  // 330. Taking atan2 of both parts also avoids an asin whose argument rounding could push past 1.
  float ax = std::atan2(-m12, cosX);
  // Near ±90° z is set to 0 and y takes up the whole remaining turn.
  float az = cosX > kGimbalCosine ? std::atan2(m10, m11) : 0.0f;
  // y from R · Rz⁻¹ = Ry · Rx, whose first column is (cos y, 0, -sin y): exact whatever z came out as.
  float cz = std::cos(az), sz = std::sin(az);
  float ay = std::atan2(-(m20 * cz - m21 * sz), m00 * cz - m01 * sz);
  return {NormalizedDegrees(ax), NormalizedDegrees(ay), NormalizedDegrees(az)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 unit = axis.normalized();
  if (unit == Vector3::zero) return identity;
  float half = angle * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  // Rounding can leave w slightly beyond ±1, where acos would give NaN.
  float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  float s = std::sqrt(1.0f - w * w);
  // Near 0 or 360 degrees the sine vanishes and the axis is undefined, so a fixed one is returned.
  axis = s > 0.0001f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right;
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  Vector3 from = fromDirection.normalized(), to = toDirection.normalized();
  if (from == Vector3::zero || to == Vector3::zero) return identity;
  float dot = Vector3::Dot(from, to);
  // Here both the cross product and 1 + dot shrink to nothing, so the formula below would have no
  // direction to normalise.
  if (dot < -1.0f + kEpsilon) {  // opposite: any axis perpendicular to from will do
    Vector3 axis = Vector3::Cross(Vector3::right, from);
    // The first cross product vanishes when from lies along the x axis.
    if (axis.sqrMagnitude() < kEpsilon) axis = Vector3::Cross(Vector3::up, from);
    return AngleAxis(180.0f, axis);
  }
  Vector3 cross = Vector3::Cross(from, to);
  // The cross product has length sin θ and w is 1 + cos θ, whose ratio is tan(θ/2), so normalising
  // gives the half-angle form without trigonometry. At 90° both are 1 and become 0.7071.
  return Normalize({cross.x, cross.y, cross.z, 1.0f + dot});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);  // upwards parallel to forward
  // The second column is recomputed from the other two, so upwards need not be perpendicular to
  // forward.
  return FromRotationColumns(r, Vector3::Cross(f, r), f);
}

// Expects perpendicular unit columns of a right-handed basis, which is why Matrix4x4::rotation
// removes mirroring first. Each branch makes s four times the component it picks. For a half turn
// about x the diagonal is 1, -1, -1 and the trace -1, so the second branch gets s = 4 and x = 1.
Quaternion Quaternion::FromRotationColumns(Vector3 c0, Vector3 c1, Vector3 c2) {
  // Shepperd's method: divide by the largest of the four candidate terms for accuracy.
  float m00 = c0.x, m11 = c1.y, m22 = c2.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(c1.z - c2.y) / s, (c2.x - c0.z) / s, (c0.y - c1.x) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (c1.x + c0.y) / s, (c2.x + c0.z) / s, (c1.z - c2.y) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(c1.x + c0.y) / s, 0.25f * s, (c2.y + c1.z) / s, (c2.x - c0.z) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(c2.x + c0.z) / s, (c2.y + c1.z) / s, 0.25f * s, (c0.y - c1.x) / s};
  }
  return Normalize(q);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as one rotation, so the angle never exceeds 180; the cap
  // keeps acos in its domain.
  float dot = std::min(std::abs(Dot(a, b)), 1.0f);
  return IsEqualUsingDot(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float length = std::sqrt(Dot(q, q));
  // No positive length is below Epsilon, so only a length of 0 gives the identity.
  if (length < Mathf::Epsilon) return identity;
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float dot = Dot(a, b);
  if (dot < 0) {  // the short way
    // Negating b leaves its rotation unchanged but picks the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // This also keeps the division below away from a sine near 0.
  if (dot > 0.9995f) return LerpUnclamped(a, b, t);  // nearly equal: the arc is a line
  float theta = std::acos(Mathf::Clamp(dot, -1.0f, 1.0f));
  float sinTheta = std::sin(theta);
  // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1; in between, the turn advances at
  // a constant rate.
  float wa = std::sin((1.0f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  float s = 1.0f - t;
  // A straight blend falls short of unit length, so it is normalised; the turn rate is not quite
  // even.
  return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Also avoids dividing by 0 below.
  if (angle == 0) return to;
  // For rotations 90° apart and a step of 30, t is 1/3. The cap stops at the target, while a
  // negative step turns away from it because t has no lower limit.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

// Compares components, so q and -q are unequal although Angle between them is 0.
bool Quaternion::Equals(const Quaternion& other) const {
  return Support::Equal(x, other.x) && Support::Equal(y, other.y) && Support::Equal(z, other.z) &&
         Support::Equal(w, other.w);
}
int32_t Quaternion::GetHashCode() const { return Support::HashCombine(x, y, z, w); }

std::string Quaternion::ToString() const { return ToString("F5"); }

std::string Quaternion::ToString(std::string_view format) const {
  return "(" + Support::FormatNumber(x, format) + ", " + Support::FormatNumber(y, format) + ", " +
         Support::FormatNumber(z, format) + ", " + Support::FormatNumber(w, format) + ")";
}

}  // namespace Engine
