#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// Ear-clipping triangulation of a simple polygon in the x-y plane (z is ignored), either winding;
// triangles keep the polygon's winding. All triangulators share two scratch buffers that grow to fit,
// so a warm triangulation allocates nothing. A self-intersecting or degenerate polygon yields fewer
// triangles. Main thread only.
class PolygonTriangulator2D {
 public:
  // Keeps a view of the points (no copy): they must outlive the triangulator.
  explicit PolygonTriangulator2D(std::span<const Engine::Vector3> points);

  // The shared index buffer, whose first `count` entries are the triangles (three indices into the
  // points each). Valid until the next triangulation by any triangulator.
  const std::vector<int32_t>& Triangulate(int32_t& count);
  // A new array holding exactly the indices of Triangulate.
  std::vector<int32_t> TriangulateCopy();

 private:
  // Doubled signed area of the triangle of three positions.
  float t(int32_t i, int32_t j, int32_t k) const;
  // The first position with the smallest y, the leftmost among equals: a strictly convex corner.
  int32_t lv() const;
  // The sign of the turn at position v: +1, -1, or 0 where its neighbours are in line with it.
  int32_t ts(int32_t v) const;
  static int32_t tv(float area);
  // Whether v turns strictly the way the lowest corner does (a corner in line is not convex).
  bool isConvex(int32_t v, int32_t lowest) const;
  // Whether no corner lies inside the ear at v, and no reflex or in-line corner on its cut or corners.
  bool isEmpty(int32_t v, int32_t lowest) const;
  void Prune(int32_t v);
  int32_t Prev(int32_t v) const { return v == 0 ? m_Count - 1 : v - 1; }
  int32_t Next(int32_t v) const { return v == m_Count - 1 ? 0 : v + 1; }
  Engine::Vector3 At(int32_t position) const;

  // The shared scratch of the current engine context: the positions of the vertices still in play,
  // and the output indices.
  static std::vector<int32_t>& m_V();
  static std::vector<int32_t>& m_Indices();

  std::span<const Engine::Vector3> m_Points;
  int32_t m_Count = 0;
  std::vector<int32_t>* positions_ = nullptr;  // m_V() while a triangulation runs
};

}  // namespace Quillon::Services::Utils
