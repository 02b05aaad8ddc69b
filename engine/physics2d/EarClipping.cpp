#include "engine/physics2d/EarClipping.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Below this sine of the turn a vertex counts as lying on the line through its neighbours.
constexpr float kStraight = 1e-6f;

float SignedDoubleArea(const std::vector<Vector2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  return area;
}

// Points that repeat their predecessor (the closing point included) go.
std::vector<Vector2> Distinct(std::span<const Vector2> path) {
  std::vector<Vector2> points;
  for (Vector2 p : path)
    if (points.empty() || !points.back().Equals(p)) points.push_back(p);
  while (points.size() > 1 && points.back().Equals(points.front())) points.pop_back();
  return points;
}

// On an edge counts as inside, so no ear overlaps a vertex that touches its diagonal.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

enum class Corner { Straight, Reflex, Convex };

Corner Classify(Vector2 previous, Vector2 current, Vector2 next) {
  Vector2 in = current - previous, out = next - current;
  float turn = Cross(in, out);
  if (std::fabs(turn) <= kStraight * in.magnitude() * out.magnitude()) return Corner::Straight;
  return turn > 0 ? Corner::Convex : Corner::Reflex;
}

}  // namespace

EarClipping EarClipping::Cut(std::span<const Vector2> path) {
  EarClipping result;
  std::vector<Vector2> points = Distinct(path);
  if (points.size() < 3) return result;
  float area = SignedDoubleArea(points);
  if (area == 0) {
    result.complete = false;
    return result;
  }
  if (area < 0) std::reverse(points.begin(), points.end());

  std::vector<size_t> ring(points.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  auto isEar = [&](size_t at) {
    size_t n = ring.size();
    Vector2 a = points[ring[(at + n - 1) % n]], b = points[ring[at]], c = points[ring[(at + 1) % n]];
    for (size_t other : ring) {
      Vector2 p = points[other];
      if (p.Equals(a) || p.Equals(b) || p.Equals(c)) continue;
      if (InTriangle(p, a, b, c)) return false;
    }
    return true;
  };

  // The walk goes round the ring and steps back one after a cut, since the corner before the cut
  // has changed; a whole round without a cut means nothing more can be cut.
  size_t at = 0, withoutCut = 0;
  while (ring.size() >= 3) {
    size_t n = ring.size();
    if (withoutCut >= n) {
      result.complete = false;
      break;
    }
    at %= n;
    Vector2 a = points[ring[(at + n - 1) % n]], b = points[ring[at]], c = points[ring[(at + 1) % n]];
    Corner corner = Classify(a, b, c);
    if (corner == Corner::Reflex || (corner == Corner::Convex && !isEar(at))) {
      ++at;
      ++withoutCut;
      continue;
    }
    if (corner == Corner::Convex) result.triangles.push_back({a, b, c});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
    at = at == 0 ? 0 : at - 1;
    withoutCut = 0;
  }
  return result;
}

}  // namespace Engine
