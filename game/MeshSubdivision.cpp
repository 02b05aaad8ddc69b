#include "game/MeshSubdivision.hpp"

#include <vector>

#include "engine/render/Mesh.hpp"

namespace MeshSubdivision {

namespace {

// The grid points of one triangle, row by row: row j holds the points a + (b − a) × i / level +
// (c − a) × j / level for i from 0 to level − j.
template <class V>
void AddGrid(std::vector<V>& out, V a, V b, V c, int32_t level) {
  const auto n = static_cast<float>(level);
  for (int32_t j = 0; j <= level; ++j)
    for (int32_t i = 0; i + j <= level; ++i)
      out.push_back(a + (b - a) * (static_cast<float>(i) / n) + (c - a) * (static_cast<float>(j) / n));
}

// The index of grid point (i, j) within its triangle's grid.
int32_t GridIndex(int32_t i, int32_t j, int32_t level) {
  // Rows before j hold (level + 1) + level + … + (level − j + 2) points.
  return j * (level + 1) - j * (j - 1) / 2 + i;
}

}  // namespace

void Subdivide(Engine::Mesh& mesh, int32_t level) {
  const std::vector<int32_t>& source = mesh.triangles();
  if (level < 2 || source.empty()) return;
  const std::vector<Engine::Vector3>& vertices = mesh.vertices();
  const std::vector<Engine::Vector2>& uv = mesh.uv();
  const bool withUv = !uv.empty();
  std::vector<Engine::Vector3> newVertices;
  std::vector<Engine::Vector2> newUv;
  std::vector<int32_t> newTriangles;
  for (size_t t = 0; t + 2 < source.size(); t += 3) {
    auto a = static_cast<size_t>(source[t]), b = static_cast<size_t>(source[t + 1]),
         c = static_cast<size_t>(source[t + 2]);
    const auto base = static_cast<int32_t>(newVertices.size());
    AddGrid(newVertices, vertices[a], vertices[b], vertices[c], level);
    if (withUv) AddGrid(newUv, uv[a], uv[b], uv[c], level);
    auto at = [&](int32_t i, int32_t j) { return base + GridIndex(i, j, level); };
    for (int32_t j = 0; j < level; ++j)
      for (int32_t i = 0; i + j < level; ++i) {
        newTriangles.insert(newTriangles.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
        if (i + j + 1 < level) newTriangles.insert(newTriangles.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
  }
  mesh.Clear();
  mesh.set_vertices(std::move(newVertices));
  mesh.set_uv(std::move(newUv));
  mesh.set_triangles(std::move(newTriangles));
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

}  // namespace MeshSubdivision
