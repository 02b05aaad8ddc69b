#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/maths/Vector3.hpp"

// A triple of doubles, shared by reference (held by std::shared_ptr); built from a vector it keeps
// each component rounded to 3 decimals. Stored under "x", "y" and "z".
class float3 {
 public:
  static constexpr std::string_view typeName = "float3";

  double x = 0, y = 0, z = 0;

  float3() = default;
  // Each component rounded to 3 decimals (halves to even). Implicit, as the system converts vectors.
  float3(Engine::Vector3 v);  // NOLINT
  // The components widened, unrounded.
  float3(float x, float y, float z);

  // Narrowed to floats.
  operator Engine::Vector3() const;  // NOLINT: the system converts to vectors implicitly
  // Addition: the vector of a float3 held by reference; the zero vector when absent.
  static Engine::Vector3 ToVector3(const std::shared_ptr<const float3>& value);

  // value · 10^digits rounded half to even, divided by 10^digits (so it rounds, despite the name).
  double Truncate(double value, int32_t digits) const;
  // x, y and z all exactly 0; an absent value throws NullReferenceException.
  static bool IsZero(const std::shared_ptr<const float3>& value);
  // "float3(x, y, z)" with each double's default text.
  std::string ToString() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("x", self.x);
    v("y", self.y);
    v("z", self.z);
  }
};
