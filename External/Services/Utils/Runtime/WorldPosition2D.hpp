#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"

class WorldPosition3D;
class LocalPosition2D;

// A position in the scene's world space, in 2D. A value type over one stored field "_value"; == is
// exact component equality (a NaN component is unequal even to itself).
class WorldPosition2D {
 public:
  static constexpr std::string_view typeName = "WorldPosition2D";
  static const WorldPosition2D zero;

  constexpr WorldPosition2D() = default;
  explicit constexpr WorldPosition2D(Engine::Vector2 _value) : _value(_value) {}
  constexpr WorldPosition2D(float x, float y) : _value(x, y) {}
  // Drops z.
  explicit WorldPosition2D(const WorldPosition3D& position);

  Engine::Vector2 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }
  void set_y(float y) { _value.y = y; }

  WorldPosition3D To3D(float z) const;
  WorldPosition2D WithX(float x) const { return {x, _value.y}; }
  WorldPosition2D WithY(float y) const { return {_value.x, y}; }
  float Distance(const WorldPosition2D& other) const;
  float SqrDistance(const WorldPosition2D& other) const { return (_value - other._value).sqrMagnitude(); }
  // The squared distance to a plain vector.
  float SqrMagnitude(Engine::Vector2 basePosition) const { return (_value - basePosition).sqrMagnitude(); }
  // The same numbers as a local position, without converting.
  LocalPosition2D ToLocal_unsafe() const;
  void Deconstruct(float& x, float& y) const { x = _value.x, y = _value.y; }

  bool Equals(const WorldPosition2D& other) const { return _value.x == other._value.x && _value.y == other._value.y; }
  friend bool operator==(const WorldPosition2D& a, const WorldPosition2D& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  std::string ToString() const { return _value.ToString(); }  // "(1.00, -2.50)"

  friend WorldPosition2D operator+(WorldPosition2D a, Engine::Vector2 b) { return WorldPosition2D(a._value + b); }
  friend WorldPosition2D operator+(Engine::Vector2 a, WorldPosition2D b) { return WorldPosition2D(a + b._value); }
  friend WorldPosition2D operator-(WorldPosition2D a, Engine::Vector2 b) { return WorldPosition2D(a._value - b); }
  friend Engine::Vector2 operator-(WorldPosition2D a, WorldPosition2D b) { return a._value - b._value; }
  explicit operator Engine::Vector2() const { return _value; }
  // z = 0.
  explicit operator WorldPosition3D() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector2 _value;
};

inline constexpr WorldPosition2D WorldPosition2D::zero{};
