/*
 * Evaluates a smooth curve through a run of points, one coordinate at a time. Each public function
 * picks four consecutive points and blends them with Hermite0123; the curve runs between the
 * middle two, while the outer two only shape the slopes. The open variants need all four points
 * inside the span, whereas the loop wraps past its end.
 */
#include "External/Services/Utils/Runtime/Hermite.hpp"

#include <array>
#include <cstddef>

#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::Hermite {

using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector3 Interpolate(const std::array<Vector3, 4>& p, float mu, float tension, float bias) {
  return {Hermite0123(p[0].x, p[1].x, p[2].x, p[3].x, mu, tension, bias),
          Hermite0123(p[0].y, p[1].y, p[2].y, p[3].y, mu, tension, bias),
          Hermite0123(p[0].z, p[1].z, p[2].z, p[3].z, mu, tension, bias)};
}

template <class V>
std::array<V, 4> FourFrom(std::span<const V> points, int32_t offset) {
  Support::CheckIndex(offset, static_cast<int64_t>(points.size()), "offset");
  // The sum is widened to 64 bits first, so a very large offset cannot overflow before the check.
  Support::CheckIndex(static_cast<int64_t>(offset) + 3, static_cast<int64_t>(points.size()), "offset");
  auto first = static_cast<size_t>(offset);
  return {points[first], points[first + 1], points[first + 2], points[first + 3]};
}

}  // namespace

float Hermite0123(float y0, float y1, float y2, float y3, float mu, float tension, float bias) {
  float mu2 = mu * mu;
  float mu3 = mu2 * mu;
  float h = (1 - tension) / 2;
  float hb = h * bias;
  // Slopes at y1 and y2: with tension and bias 0, m0 is (y2 - y0) / 2, and tension 1 flattens both
  // to 0.
  float m0 = (y1 - y0) * (h + hb) + (y2 - y1) * (h - hb);
  float m1 = (y2 - y1) * (h + hb) + (y3 - y2) * (h - hb);
  // At mu 0 only a0 is nonzero, giving y1; at mu 1 only a3 is, giving y2.
  float a0 = 2 * mu3 - 3 * mu2 + 1;
  float a1 = mu3 - 2 * mu2 + mu;
  float a2 = mu3 - mu2;
  float a3 = 3 * mu2 - 2 * mu3;
  return a0 * y1 + a1 * m0 + a2 * m1 + a3 * y2;
}

Vector3 Hermite2D(std::span<const Vector2> points, int32_t offset, float mu, float tension, float bias) {
  std::array<Vector2, 4> p = FourFrom(points, offset);
  return {Hermite0123(p[0].x, p[1].x, p[2].x, p[3].x, mu, tension, bias),
          Hermite0123(p[0].y, p[1].y, p[2].y, p[3].y, mu, tension, bias), 0};
}

Vector3 Hermite3D(std::span<const Vector3> points, int32_t offset, float mu, float tension, float bias) {
  return Interpolate(FourFrom(points, offset), mu, tension, bias);
}

Vector3 Hermite3DLoop(std::span<const Vector3> points, int32_t offset, float mu, float tension, float bias) {
  // An empty span has no valid index, so this check also guards the modulo by count below.
  Support::CheckIndex(offset, static_cast<int64_t>(points.size()), "offset");
  const size_t count = points.size();
  // With 4 points and offset 3, the four used are 3, 0, 1 and 2.
  auto at = [&](int32_t step) { return points[(static_cast<size_t>(offset) + static_cast<size_t>(step)) % count]; };
  return Interpolate({points[static_cast<size_t>(offset)], at(1), at(2), at(3)}, mu, tension, bias);
}

}  // namespace Quillon::Services::Utils::Hermite
