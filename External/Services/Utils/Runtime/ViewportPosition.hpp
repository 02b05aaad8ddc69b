#pragma once
#include <cstdint>
#include <string_view>

#include "engine/maths/Vector3.hpp"

// A point in a camera's view: x and y from 0 to 1 across the view, z as the camera gives it.
// A value type over one stored field "_value"; Equals is exact equality of all three components.
class ViewportPosition {
 public:
  static constexpr std::string_view typeName = "ViewportPosition";

  constexpr ViewportPosition() = default;
  explicit constexpr ViewportPosition(Engine::Vector3 _value) : _value(_value) {}

  Engine::Vector3 toVector() const { return _value; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }

  bool Equals(const ViewportPosition& other) const {
    return _value.x == other._value.x && _value.y == other._value.y && _value.z == other._value.z;
  }
  int32_t GetHashCode() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  Engine::Vector3 _value;
};
