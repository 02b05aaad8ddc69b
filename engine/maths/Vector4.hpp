/*
 * Defines a plain value type of four floats whose simple arithmetic is constexpr and inline, while
 * work that needs square roots, checks or text is only declared. Operands are mostly taken by
 * value and results returned as new vectors; set_Item, Set, Normalize and the compound assignments
 * change the vector in place. Lengths, distances and the approximate == rest on sqrMagnitude, so a
 * change there reaches them all.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector3.hpp"

namespace Engine {

// A 4D vector of floats. == is approximate (difference shorter than 1e-5); Equals is exact.
struct Vector4 {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Vector4";
  // Serves as a length: normalized compares it with the magnitude, while == compares its square
  // with a squared length and so needs no square root.
  static constexpr float kEpsilon = 0.00001f;

  // The constructors with fewer arguments rely on these initializers for the components they leave
  // out.
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector4(float x, float y) : x(x), y(y) {}
  // Missing components are 0.
  explicit constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  explicit constexpr operator Vector2() const { return {x, y}; }

  // Only declared here, because the struct is still incomplete at this point and cannot yet have
  // constexpr objects of its own type.
  static const Vector4 zero, one, positiveInfinity, negativeInfinity;

  // Components by index 0..3; other indices throw ArgumentOutOfRangeException.
  float operator[](int32_t index) const;
  // Writing needs its own method, since operator[] returns a copy of the component and not a
  // reference.
  void set_Item(int32_t index, float value);
  void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const;
  // Zero when the length is 1e-5 or less.
  Vector4 normalized() const;
  // A vector too short to normalize becomes zero, so the result does not always have length 1.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Project(Vector4 a, Vector4 b);
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector4 Max(Vector4 a, Vector4 b);
  static float Distance(Vector4 a, Vector4 b);
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to [0, 1]
  // A t outside [0, 1] extrapolates: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);

  bool Equals(const Vector4& other) const;
  int32_t GetHashCode() const;
  std::string ToString() const;                        // "(1.00, -2.50, 0.00, 1.00)"
  std::string ToString(std::string_view format) const;  // components in the given number format

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  // There is no check for d == 0; normalized and MoveTowards test the length before they divide.
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
  // The limit applies to the whole difference, not to single components: 0.000006 in both x and y
  // gives 7.2e-11, below 1e-10, so equal; 0.000008 in both gives 1.28e-10, so different. Vectors
  // equal here can still differ under Equals and hash differently, so pair GetHashCode with
  // Equals.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
};

// Now that the type is complete the constants can be constexpr; inline lets several source files
// include these definitions.
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

}  // namespace Engine
