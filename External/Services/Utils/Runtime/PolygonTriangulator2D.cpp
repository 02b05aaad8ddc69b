/*
 * Cuts ears off a polygon until three corners are left. Triangulate numbers the corners in a
 * position list; each pass then takes the lowest corner as the reference for convexity, emits the
 * first ear that is convex and empty, and prunes its tip. The helpers work on places in that
 * shrinking list, which At maps back to points.
 */
#include "External/Services/Utils/Runtime/PolygonTriangulator2D.hpp"

#include <cstddef>

#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Utils {

namespace {

struct SharedBuffers {
  std::vector<int32_t> positions;
  std::vector<int32_t> indices;
};

SharedBuffers& Buffers() {
  static Engine::PerEngine<SharedBuffers> buffers;
  return *buffers;
}

// Grows without shrinking, so a buffer once large enough is never reallocated.
void EnsureSize(std::vector<int32_t>& buffer, size_t size) {
  if (buffer.size() < size) buffer.resize(size);
}

}  // namespace

PolygonTriangulator2D::PolygonTriangulator2D(std::span<const Engine::Vector3> points)
    : m_Points(points) {}

std::vector<int32_t>& PolygonTriangulator2D::m_V() { return Buffers().positions; }
std::vector<int32_t>& PolygonTriangulator2D::m_Indices() { return Buffers().indices; }

const std::vector<int32_t>& PolygonTriangulator2D::Triangulate(int32_t& count) {
  count = 0;
  const auto points = static_cast<int32_t>(m_Points.size());
  m_Count = points;
  std::vector<int32_t>& positions = m_V();
  std::vector<int32_t>& indices = m_Indices();
  positions_ = &positions;
  EnsureSize(positions, m_Points.size());
  // n corners give n - 2 triangles, so a pentagon needs 9 entries. Below 3 corners nothing is
  // emitted and count stays 0.
  if (points >= 3) EnsureSize(indices, 3 * static_cast<size_t>(points - 2));
  for (int32_t k = 0; k < points; ++k) positions[static_cast<size_t>(k)] = k;

  // Turns places in the list into point indices, so it must run before Prune shifts the list.
  auto emit = [&](int32_t a, int32_t b, int32_t c) {
    for (int32_t position : {a, b, c}) indices[static_cast<size_t>(count++)] = positions[static_cast<size_t>(position)];
  };
  // Each pass cuts at most one ear. A pass that finds none changes nothing, so the later ones find
  // none either, and more than 3 corners remain, which skips the final triangle.
  for (int32_t pass = 0; pass < points - 3; ++pass) {
    // Searched again in each pass, because the previous one may have cut this corner off or moved
    // its place.
    const int32_t lowest = lv();
    for (int32_t v = 0; v < m_Count; ++v) {
      if (isConvex(v, lowest) && isEmpty(v, lowest)) {
        emit(Prev(v), v, Next(v));
        Prune(v);
        break;
      }
    }
  }
  if (m_Count == 3) emit(0, 1, 2);
  // At, and the helpers built on it, can be used only while this pointer is set.
  positions_ = nullptr;
  return indices;
}

std::vector<int32_t> PolygonTriangulator2D::TriangulateCopy() {
  int32_t count = 0;
  // The shared buffer may be longer than this result after a larger polygon, hence the copy of
  // just count entries.
  const std::vector<int32_t>& indices = Triangulate(count);
  return {indices.begin(), indices.begin() + count};
}

Engine::Vector3 PolygonTriangulator2D::At(int32_t position) const {
  return m_Points[static_cast<size_t>((*positions_)[static_cast<size_t>(position)])];
}

float PolygonTriangulator2D::t(int32_t i, int32_t j, int32_t k) const {
  Engine::Vector3 a = At(i), b = At(j), c = At(k);
  // Positive for counter-clockwise corners: (0,0), (1,0), (0,1) give 1, twice the area of 0.5.
  return a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y);
}

int32_t PolygonTriangulator2D::lv() const {
  int32_t lowest = 0;
  for (int32_t v = 1; v < m_Count; ++v) {
    const Engine::Vector3 point = At(v), low = At(lowest);
    if (point.y < low.y || (point.y == low.y && point.x < low.x)) lowest = v;
  }
  return lowest;
}

int32_t PolygonTriangulator2D::ts(int32_t v) const { return tv(t(Prev(v), v, Next(v))); }

int32_t PolygonTriangulator2D::tv(float area) { return area > 0 ? 1 : area < 0 ? -1 : 0; }

bool PolygonTriangulator2D::isConvex(int32_t v, int32_t lowest) const {
  const int32_t turn = ts(v);
  // Comparing with the lowest corner's turn instead of a fixed sign makes the test work for both
  // windings.
  return turn != 0 && turn == ts(lowest);
}

bool PolygonTriangulator2D::isEmpty(int32_t v, int32_t lowest) const {
  const int32_t prev = Prev(v), next = Next(v);
  // Not 0 here, since Triangulate asks isConvex first. The three tests below go round the ear in
  // this same order, so a corner strictly inside matches the sign in all of them.
  const int32_t sign = tv(t(v, prev, next));
  for (int32_t i = 0; i < m_Count; ++i) {
    if (i == prev || i == v || i == next) continue;
    const int32_t a = tv(t(v, prev, i)), b = tv(t(prev, next, i)), c = tv(t(next, v, i));
    if (a == sign && b == sign && c == sign) return false;
    // A reflex or flat corner on the cut or on a corner of the ear touches it from outside: cutting
    // there would cover part of the polygon twice or spill past that corner.
    const bool onBoundary = a != -sign && b != -sign && c != -sign;
    if (onBoundary && !isConvex(i, lowest)) return false;
  }
  return true;
}

void PolygonTriangulator2D::Prune(int32_t v) {
  std::vector<int32_t>& positions = *positions_;
  // Shifting keeps the remaining corners in polygon order, which Prev and Next rely on.
  for (int32_t k = v; k < m_Count - 1; ++k) positions[static_cast<size_t>(k)] = positions[static_cast<size_t>(k + 1)];
  --m_Count;
}

}  // namespace Quillon::Services::Utils
