#pragma once
#include <cstdint>
#include <vector>

#include "engine/maths/Color32.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
};

// The mesh a graphic builds in OnPopulateMesh: vertices and triangles by vertex index.
class VertexHelper {
 public:
  void Clear();
  int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
  int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv);
  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddTriangle(int32_t a, int32_t b, int32_t c);
  // Four vertices (bottom-left, top-left, top-right, bottom-right) and their two triangles.
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // A quad over the rect, its corners mapped onto the uv rect, in one colour.
  void AddRectQuad(const Rect& position, const Rect& uv, Color32 color);
  UIVertex GetVertex(int32_t index) const { return vertices_.at(static_cast<size_t>(index)); }
  void SetVertex(int32_t index, const UIVertex& vertex) { vertices_.at(static_cast<size_t>(index)) = vertex; }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

}  // namespace Engine
