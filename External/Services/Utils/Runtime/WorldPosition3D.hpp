#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "support/Seq.hpp"

class WorldPosition2D;
class LocalPosition3D;

// A position in the scene's world space. A value type over one stored field "_value"; == is exact
// component equality (a NaN component is unequal even to itself).
class WorldPosition3D {
 public:
  static constexpr std::string_view typeName = "WorldPosition3D";
  static const WorldPosition3D zero;

  constexpr WorldPosition3D() = default;
  explicit constexpr WorldPosition3D(Engine::Vector3 _value) : _value(_value) {}
  constexpr WorldPosition3D(float x, float y, float z) : _value(x, y, z) {}
  WorldPosition3D(const WorldPosition2D& position, float z);

  Engine::Vector3 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }
  float z() const { return _value.z; }
  void set_y(float y) { _value.y = y; }
  void set_z(float z) { _value.z = z; }

  WorldPosition2D To2D() const;
  WorldPosition3D WithX(float x) const { return {x, _value.y, _value.z}; }
  WorldPosition3D WithY(float y) const { return {_value.x, y, _value.z}; }
  WorldPosition3D WithZ(float z) const { return {_value.x, _value.y, z}; }
  WorldPosition3D WithXY(Engine::Vector2 xy) const { return {xy.x, xy.y, _value.z}; }
  float Distance(const WorldPosition3D& other) const;
  float SqrDistance(const WorldPosition3D& other) const { return (_value - other._value).sqrMagnitude(); }
  // The same numbers as a local position, without converting.
  LocalPosition3D ToLocal_unsafe() const;
  void Deconstruct(float& x, float& y, float& z) const { x = _value.x, y = _value.y, z = _value.z; }

  bool Equals(const WorldPosition3D& other) const {
    return _value.x == other._value.x && _value.y == other._value.y && _value.z == other._value.z;
  }
  friend bool operator==(const WorldPosition3D& a, const WorldPosition3D& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  std::string ToString() const { return _value.ToString(); }  // "(1.00, -2.50, 0.00)"

  WorldPosition3D DeepCopy() const { return *this; }
  // "_value: diff" when the two vectors differ by the engine's approximate inequality (a squared
  // distance of at least 1e-10); nothing otherwise. Lazy.
  Support::Seq<std::string> GetDiff(const WorldPosition3D& other) const;

  friend WorldPosition3D operator+(WorldPosition3D a, Engine::Vector3 b) { return WorldPosition3D(a._value + b); }
  friend WorldPosition3D operator+(Engine::Vector3 a, WorldPosition3D b) { return WorldPosition3D(a + b._value); }
  // Moved by a local offset, component by component.
  friend WorldPosition3D operator+(WorldPosition3D a, const LocalPosition3D& b);
  friend WorldPosition3D operator-(WorldPosition3D a, Engine::Vector3 b) { return WorldPosition3D(a._value - b); }
  friend Engine::Vector3 operator-(WorldPosition3D a, WorldPosition3D b) { return a._value - b._value; }
  explicit operator Engine::Vector3() const { return _value; }
  // Drops z.
  explicit operator WorldPosition2D() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector3 _value;
};

inline constexpr WorldPosition3D WorldPosition3D::zero{};
