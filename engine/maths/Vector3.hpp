/*
 * Defines a 3D float vector as a plain value with public components, and its explicit conversions
 * to and from the 2D vector. Constexpr algebra such as Dot, Cross and the operators sits inline,
 * and the source file supplies roots, angles, projections, smoothing and text. Functions that
 * return a vector leave their operands alone; Set, set_Item, Normalize without arguments, the
 * member Scale and the compound operators modify the object. Comparison comes in two strengths, so
 * callers must choose between closeness and exact equality.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"

namespace Engine {

// A 3D vector of floats. == is approximate (difference shorter than 1e-5); Equals is exact.
struct Vector3 {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Vector3";
  // A length in normalized() and a distance in ==, where it is squared to match sqrMagnitude().
  static constexpr float kEpsilon = 0.00001f;
  // Lower than kEpsilon because Angle tests a product of two lengths: 1e-7 times 1e-7 is 1e-14 and
  // still passes.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Leaves z at its member default of 0.
  constexpr Vector3(float x, float y) : x(x), y(y) {}
  // z = 0.
  explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  // Drops z.
  explicit constexpr operator Vector2() const { return {x, y}; }

  // Defined below the struct, because constexpr values of this type need it to be complete.
  static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

  // Components by index 0..2; other indices throw ArgumentOutOfRangeException.
  float operator[](int32_t index) const;
  // The counterpart of operator[], which returns a copy and so cannot be assigned through.
  void set_Item(int32_t index, float value);
  void Set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }

  // Compare it with a squared limit to avoid a root, as ClampMagnitude and MoveTowards do.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const;
  // Zero when the length is 1e-5 or less.
  Vector3 normalized() const;
  // Changes this vector, whereas the static overload returns a normalised copy of its argument.
  void Normalize() { *this = normalized(); }
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs and zero when they are parallel. Order matters: right × up is (0,
  // 0, 1), which is forward, and up × right is back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Scales in place; the static overload returns the product as a new vector.
  void Scale(Vector3 s) { x *= s.x, y *= s.y, z *= s.z; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static float Distance(Vector3 a, Vector3 b);
  // Unsigned angle in degrees; 0 when either vector is zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, signed by the side of axis that from × to points to.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Limits the length and keeps the direction; vectors within the limit are returned unchanged.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // The planeNormal need not have unit length, since Project divides by its squared length.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Unlike the projections, this needs a unit normal, because nothing divides by its length.
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
  // No clamp, so t = -0.5 between 0 and 10 gives -5.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Reaches target when it is no farther than maxDistanceDelta.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // The time step is explicit: the maths layer knows no clock (pass Time::deltaTime()).
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

  bool Equals(const Vector3& other) const;
  // Use with Equals in hashed containers; two vectors that match under == may have different
  // hashes.
  int32_t GetHashCode() const;
  std::string ToString() const;                        // "(1.00, -2.50, 0.00)"
  std::string ToString(std::string_view format) const;  // components in the given number format

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  // Scaling takes a float; there is no vector-by-vector operator here as there is in Vector2, so
  // use Scale, Dot or Cross.
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  // A zero divisor is not checked; normalized() tests the length before it divides.
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  // A difference of (0.000006, 0.000006, 0) has length of about 0.0000085 and counts as equal,
  // while 0.000008 on all three axes is about 0.0000139 and does not.
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
};

// Inline lets several source files share these header definitions. The directions have y up and z
// forward.
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace Engine
