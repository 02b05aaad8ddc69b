/*
 * Collects a mesh in two flat lists, vertices and indices, where three indices in a row make a
 * triangle. Rect quads are built on the general quad, which appends to both lists.
 */
#include "engine/ui/VertexHelper.hpp"

namespace Engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices_.push_back({position, color, uv}); }

void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  // Taken before the vertices are added, so the indices point at the new ones: after 4 existing
  // vertices the triangles are 4, 5, 6 and 6, 7, 4.
  int32_t start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRectQuad(const Rect& p, const Rect& uv, Color32 c) {
  UIVertex quad[4] = {{Vector3(p.xMin(), p.yMin(), 0), c, {uv.xMin(), uv.yMin()}},
                      {Vector3(p.xMin(), p.yMax(), 0), c, {uv.xMin(), uv.yMax()}},
                      {Vector3(p.xMax(), p.yMax(), 0), c, {uv.xMax(), uv.yMax()}},
                      {Vector3(p.xMax(), p.yMin(), 0), c, {uv.xMax(), uv.yMin()}}};
  AddUIVertexQuad(quad);
}

}  // namespace Engine
