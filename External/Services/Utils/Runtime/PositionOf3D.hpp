#pragma once
#include <cstdint>

#include "External/Services/Utils/Runtime/PositionHash.hpp"
#include "engine/maths/Vector3.hpp"

// The shared body of the positions that wrap a 3-vector and are only read and compared (the viewport
// and screen positions): one stored field "_value", the x and y accessors, exact equality of all three
// components and the positions' hash.
template <class Self>
class PositionOf3D {
 public:
  constexpr PositionOf3D() = default;
  explicit constexpr PositionOf3D(Engine::Vector3 _value) : _value(_value) {}

  Engine::Vector3 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }

  bool Equals(const Self& other) const {
    Engine::Vector3 v = other.toVector();
    return _value.x == v.x && _value.y == v.y && _value.z == v.z;
  }
  int32_t GetHashCode() const { return PositionHash::Of(_value); }

  template <class S, class V>
  static void VisitFields(S& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector3 _value;
};
