/*
 * Converts between engine vectors and a triple of doubles, rounding on the way in from a vector
 * but not from three separate floats.
 */
#include "External/Services/Utils/Runtime/float3.hpp"

#include <cmath>

#include "support/Exceptions.hpp"
#include "support/Math.hpp"
#include "support/ToText.hpp"

float3::float3(Engine::Vector3 v) : x(Truncate(v.x, 3)), y(Truncate(v.y, 3)), z(Truncate(v.z, 3)) {}

float3::float3(float x, float y, float z) : x(x), y(y), z(z) {}

float3::operator Engine::Vector3() const {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

Engine::Vector3 float3::ToVector3(const std::shared_ptr<const float3>& value) {
  return value ? Engine::Vector3(*value) : Engine::Vector3::zero;
}

double float3::Truncate(double value, int32_t digits) const {
  // With 3 digits, 1.23456 scales to 1234.56, rounds to 1235 and comes back as 1.235. A component
  // of 0.0004 becomes 0, so IsZero can hold for a float3 built from a vector that was not exactly
  // zero.
  double scale = std::pow(10.0, digits);
  return Support::Math::Round(value * scale) / scale;
}

bool float3::IsZero(const std::shared_ptr<const float3>& value) {
  const float3& v = *Support::NotNull(value);
  return v.x == 0 && v.y == 0 && v.z == 0;
}

std::string float3::ToString() const {
  return "float3(" + Support::Text(x) + ", " + Support::Text(y) + ", " + Support::Text(z) + ")";
}
