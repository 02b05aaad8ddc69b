/*
 * Defines a 2D float vector as a plain value with public components, passed by copy in its
 * arithmetic. Simple algebra is constexpr and inline here, while operations that need roots,
 * angles or text are declared for the source file. Static functions and binary operators return
 * new vectors; Set, set_Item, Normalize, the member Scale and the compound operators change the
 * vector in place. Static and member functions may share a name, as Scale does, so the call form
 * decides whether the vector changes.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

// A 2D vector of floats. == is approximate (difference shorter than 1e-5); Equals is exact.
struct Vector2 {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Vector2";
  // Serves two checks: the shortest length normalized() will divide by, and the distance below
  // which == holds.
  static constexpr float kEpsilon = 0.00001f;
  // Compared with the product of two lengths in Angle, so it is far smaller than kEpsilon. Two
  // vectors of length 1e-7 give 1e-14 and still have an angle, although normalized() turns both
  // into zero.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Only declared here: a constexpr member of the struct's own type needs the complete type, so
  // the values follow the struct.
  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  // Components by index 0..1; other indices throw ArgumentOutOfRangeException.
  float operator[](int32_t index) const;
  // operator[] returns a copy, so writing by index goes through this method.
  void set_Item(int32_t index, float value);
  void Set(float newX, float newY) { x = newX, y = newY; }

  // Enough for comparing lengths, without the square root that magnitude() takes.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const;
  // Zero when the length is 1e-5 or less.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  void Scale(Vector2 s) { x *= s.x, y *= s.y; }
  // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  static float Distance(Vector2 a, Vector2 b);
  // Unsigned angle in degrees; 0 when either vector is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Shortens v to maxLength and keeps its direction; a shorter vector comes back unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Expects normal to have unit length; another length scales the correction by its square.
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
  // Values of t outside [0, 1] extrapolate: between 0 and 10, t = 1.5 gives 15.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Reaches target when it is no farther than maxDistanceDelta.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // The time step is explicit: the maths layer knows no clock (pass Time::deltaTime()).
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

  bool Equals(const Vector2& other) const;
  // Belongs with Equals, not ==: vectors that differ by less than 1e-5 match under == but may hash
  // differently.
  int32_t GetHashCode() const;
  std::string ToString() const;                        // "(1.00, -2.50)"
  std::string ToString(std::string_view format) const;  // components in the given number format

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies component by component and yields a vector; use Dot for the scalar product.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Divides component by component, so b must have no zero component if the result is to be
  // finite.
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Squares both sides to avoid a root. Closeness does not chain: x values 0, 0.000008 and
  // 0.000016 match their neighbours, yet the first and last differ.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
};

// Being inline, these definitions can sit in a header that several source files include.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace Engine
