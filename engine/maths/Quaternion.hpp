#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector3.hpp"

namespace Engine {

// A rotation as a unit quaternion. Euler angles are degrees applied z first, then x, then y
// (rotation = Ry · Rx · Rz); read-back angles lie in [0, 360). == is dot > 0.999999, so q and -q
// differ; Equals is exact.
struct Quaternion {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Quaternion";
  static constexpr float kEpsilon = 0.000001f;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  // Components by index 0..3; other indices throw ArgumentOutOfRangeException.
  float operator[](int32_t index) const;
  void set_Item(int32_t index, float value);
  void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Each angle in [0, 360). At x = ±90 the turn about the vertical goes into y and z reads 0.
  Vector3 eulerAngles() const;
  void set_eulerAngles(Vector3 euler) { *this = Euler(euler); }

  // Identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Angle in degrees in [0, 360]; the identity gives 0 about (1, 0, 0).
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // The shortest rotation taking the direction of from to that of to.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }
  // Forward along forward, up as close to upwards as possible; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  // The rotation whose matrix has these orthonormal columns.
  static Quaternion FromRotationColumns(Vector3 column0, Vector3 column1, Vector3 column2);

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Conjugate: the inverse of a unit quaternion.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // The angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  // Identity for a (nearly) zero quaternion.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Spherical interpolation the short way; t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation the short way; t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  bool Equals(const Quaternion& other) const;
  int32_t GetHashCode() const;
  std::string ToString() const;                        // "(0.00000, 0.00000, 0.00000, 1.00000)"
  std::string ToString(std::string_view format) const;  // components in the given number format

  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates the point.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 axis{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
  }
  Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace Engine
