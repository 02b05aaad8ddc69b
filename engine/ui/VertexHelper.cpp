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
  int32_t start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine
