/*
 * Wraps a 2D vector as a distinct position type, so that positions and plain offsets can't be
 * mixed by accident. Conversions from and to the vector and the 3D position are explicit, while
 * the operators spell out which mixtures make sense. The methods that derive a position return a
 * new value and leave the source unchanged.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"

// A forward declaration is enough for return types and reference parameters; members that build or
// read a 3D position are therefore defined out of line.
class LocalPosition3D;

// A position relative to a transform's parent, in 2D. A value type over one stored field "_value";
// == is exact component equality (a NaN component is unequal even to itself).
class LocalPosition2D {
 public:
  static constexpr std::string_view typeName = "LocalPosition2D";
  static const LocalPosition2D zero;

  constexpr LocalPosition2D() = default;
  explicit constexpr LocalPosition2D(Engine::Vector2 _value) : _value(_value) {}
  constexpr LocalPosition2D(float x, float y) : _value(x, y) {}
  // Drops z.
  explicit LocalPosition2D(const LocalPosition3D& position);

  Engine::Vector2 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }
  float magnitude() const { return _value.magnitude(); }
  float sqrMagnitude() const { return _value.sqrMagnitude(); }
  // The unit direction with z 0 (a 3D position, as stored callers expect); zero when the length is
  // 0.00001 or less.
  LocalPosition3D normalized() const;

  LocalPosition3D To3D(float z) const;
  LocalPosition2D WithX(float x) const { return {x, _value.y}; }
  LocalPosition2D WithY(float y) const { return {_value.x, y}; }
  float DistanceTo(const LocalPosition2D& other) const;
  // Avoids the square root, so compare it with a squared limit: for a range of 5, test against 25.
  float SqrDistanceTo(const LocalPosition2D& other) const { return (_value - other._value).sqrMagnitude(); }
  static float Distance(const LocalPosition2D& a, const LocalPosition2D& b) { return a.DistanceTo(b); }
  static float SqrDistance(const LocalPosition2D& a, const LocalPosition2D& b) { return a.SqrDistanceTo(b); }
  void Deconstruct(float& x, float& y) const { x = _value.x, y = _value.y; }

  bool Equals(const LocalPosition2D& other) const { return _value.x == other._value.x && _value.y == other._value.y; }
  friend bool operator==(const LocalPosition2D& a, const LocalPosition2D& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  std::string ToString() const { return _value.ToString(); }  // "(1.00, -2.50)"

  // A position moved by an offset is a position. Two positions can't be added, since neither
  // converts implicitly to a vector.
  friend LocalPosition2D operator+(LocalPosition2D a, Engine::Vector2 b) { return LocalPosition2D(a._value + b); }
  friend LocalPosition2D operator+(Engine::Vector2 a, LocalPosition2D b) { return LocalPosition2D(a + b._value); }
  friend LocalPosition2D operator-(LocalPosition2D a, Engine::Vector2 b) { return LocalPosition2D(a._value - b); }
  // The difference of two positions is an offset, hence a plain vector: (5, 3) - (2, 1) gives (3,
  // 2).
  friend Engine::Vector2 operator-(LocalPosition2D a, LocalPosition2D b) { return a._value - b._value; }
  friend LocalPosition2D operator*(LocalPosition2D a, float d) { return LocalPosition2D(a._value * d); }
  explicit operator Engine::Vector2() const { return _value; }
  // z = 0.
  explicit operator LocalPosition3D() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector2 _value;
};

// Defined after the class because a constexpr object needs a complete type; inline lets several
// source files include the definition.
inline constexpr LocalPosition2D LocalPosition2D::zero{};
