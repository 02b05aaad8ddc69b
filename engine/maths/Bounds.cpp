/*
 * Implements an axis-aligned box stored as centre and extents. Changes given as corners go through
 * SetMinMax, while the queries rebuild the corners with min() and max() and work axis by axis.
 * SqrDistance builds on ClosestPoint, and the short IntersectRay on the one that reports a
 * distance.
 */
#include "engine/maths/Bounds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"

namespace Engine {

// Corners are not reordered. From (0, 0, 0) and (2, 4, 6) both extents and centre become (1, 2,
// 3).
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents_ = (max - min) * 0.5f;
  center_ = min + extents_;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& bounds) {
  Encapsulate(bounds.center_ - bounds.extents_);
  Encapsulate(bounds.center_ + bounds.extents_);
}

void Bounds::Expand(float amount) { Expand({amount, amount, amount}); }

// Extents are half the size, so an amount of 1 adds 0.5 to each side; a negative amount shrinks
// the box.
void Bounds::Expand(Vector3 amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes overlap only if their ranges overlap on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& other) const {
  Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
         hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

// Stays squared to spare a square root: 0 inside the box, and 4 for a point 2 away from a face.
float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0;
  return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box while it is inside all three slabs.
  distance = 0;
  // Starting at 0 rules out boxes wholly behind the origin and yields 0 for a start inside.
  float enter = 0, exit = Mathf::Infinity;
  Vector3 origin = ray.origin(), direction = ray.direction(), lo = min(), hi = max();
  for (int32_t axis = 0; axis < 3; ++axis) {
    float o = origin[axis], d = direction[axis];
    // A ray parallel to this slab never crosses its planes, so it misses unless it starts between
    // them; dividing by 0 could give NaN.
    if (d == 0) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
    // A negative direction reaches the high plane first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  // Counted in multiples of the ray's direction. From x = -3 along (1, 0, 0), a unit box at the
  // origin is entered at 2.5.
  distance = enter;
  return true;
}

int32_t Bounds::GetHashCode() const { return Support::HashCombine(center_.GetHashCode(), extents_.GetHashCode()); }

std::string Bounds::ToString() const { return ToString("F2"); }

std::string Bounds::ToString(std::string_view format) const {
  return "Center: " + center_.ToString(format) + ", Extents: " + extents_.ToString(format);
}

}  // namespace Engine
