/*
 * Wraps a 3D vector as a distinct position type, the counterpart of the 2D one, with explicit
 * conversions between the two. Adding or subtracting a vector moves a position, whereas
 * subtracting two positions yields a vector. Reads go through accessors that return copies, and a
 * changed position is obtained as a new value.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// Only declared here, so that neither position header has to include the other; the members that
// use its contents are defined out of line.
class LocalPosition2D;

// A position relative to a transform's parent. A value type over one stored field "_value"; == is
// exact component equality (a NaN component is unequal even to itself).
class LocalPosition3D {
 public:
  static constexpr std::string_view typeName = "LocalPosition3D";
  static const LocalPosition3D zero;

  constexpr LocalPosition3D() = default;
  explicit constexpr LocalPosition3D(Engine::Vector3 _value) : _value(_value) {}
  constexpr LocalPosition3D(float x, float y, float z) : _value(x, y, z) {}
  LocalPosition3D(const LocalPosition2D& position, float z);

  Engine::Vector3 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }
  float z() const { return _value.z; }

  LocalPosition2D To2D() const;
  LocalPosition3D WithX(float x) const { return {x, _value.y, _value.z}; }
  LocalPosition3D WithY(float y) const { return {_value.x, y, _value.z}; }
  LocalPosition3D WithZ(float z) const { return {_value.x, _value.y, z}; }
  // Replaces the planar part and keeps the depth: (1, 2, 7) with xy (4, 5) gives (4, 5, 7).
  LocalPosition3D WithXY(Engine::Vector2 xy) const { return {xy.x, xy.y, _value.z}; }
  float DistanceTo(const LocalPosition3D& other) const;
  // Stays squared to spare the root; it orders distances just as DistanceTo does, but a limit must
  // be squared too.
  float SqrDistanceTo(const LocalPosition3D& other) const { return (_value - other._value).sqrMagnitude(); }
  static float Distance(const LocalPosition3D& a, const LocalPosition3D& b) { return a.DistanceTo(b); }
  static float SqrDistance(const LocalPosition3D& a, const LocalPosition3D& b) { return a.SqrDistanceTo(b); }
  void Deconstruct(float& x, float& y, float& z) const { x = _value.x, y = _value.y, z = _value.z; }

  bool Equals(const LocalPosition3D& other) const {
    return _value.x == other._value.x && _value.y == other._value.y && _value.z == other._value.z;
  }
  friend bool operator==(const LocalPosition3D& a, const LocalPosition3D& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  std::string ToString() const { return _value.ToString(); }  // "(1.00, -2.50, 0.00)"

  friend LocalPosition3D operator+(LocalPosition3D a, Engine::Vector3 b) { return LocalPosition3D(a._value + b); }
  friend LocalPosition3D operator+(Engine::Vector3 a, LocalPosition3D b) { return LocalPosition3D(a + b._value); }
  friend LocalPosition3D operator-(LocalPosition3D a, Engine::Vector3 b) { return LocalPosition3D(a._value - b); }
  // Gives the offset that leads from b to a, so b + (a - b) is a position again.
  friend Engine::Vector3 operator-(LocalPosition3D a, LocalPosition3D b) { return a._value - b._value; }
  explicit operator Engine::Vector3() const { return _value; }
  // Drops z.
  explicit operator LocalPosition2D() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector3 _value;
};

// The class is incomplete inside its own body, so the constant is only declared there and gets its
// constexpr definition here.
inline constexpr LocalPosition3D LocalPosition3D::zero{};
