#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/Bounds.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/core/Object.hpp"

namespace Engine {

// Triangles over vertices with per-vertex uv, colours and normals. The per-vertex lists other than
// the vertices are empty or as long as the vertices: a list of another length, or triangles that
// are not whole or that name a missing vertex, are a console error and leave the mesh unchanged.
// Setting fewer vertices than the triangles use is an error too. Compared by identity.
class Mesh final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Mesh";

  Mesh() = default;
  // Owned by the World's assets.
  static Mesh* New();
  // A copy of the source's data, with the source's name.
  static Mesh* New(const Mesh& source);

  // Empties every list; the bounds stay until recalculated.
  void Clear();

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void set_vertices(std::vector<Vector3> vertices);
  int32_t vertexCount() const { return static_cast<int32_t>(vertices_.size()); }
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_uv(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void set_colors(std::vector<Color> colors);
  // The colours as bytes.
  std::vector<Color32> colors32() const;
  void set_colors32(const std::vector<Color32>& colors);
  const std::vector<Vector3>& normals() const { return normals_; }
  void set_normals(std::vector<Vector3> normals);
  // Three vertex indices per triangle; setting them recalculates the bounds.
  const std::vector<int32_t>& triangles() const { return triangles_; }
  void set_triangles(std::vector<int32_t> triangles);

  // The box around the vertices, in the mesh's own space; set by RecalculateBounds and by setting
  // the triangles.
  Bounds bounds() const { return bounds_; }
  void set_bounds(Bounds bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Each vertex gets the normalised sum of the normals of the triangles that use it.
  void RecalculateNormals();

  const Support::Type& GetType() const override;

 private:
  // Whether a per-vertex list of this length fits; a console error when it does not.
  bool Fits(size_t length, std::string_view list) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<Vector3> normals_;
  std::vector<int32_t> triangles_;
  Bounds bounds_;
};

}  // namespace Engine
