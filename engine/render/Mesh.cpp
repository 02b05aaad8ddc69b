/*
 * Keeps a mesh's lists consistent with each other as they are set. Each list setter checks its
 * input against the current vertices or triangles first and, on a mismatch, logs to the console
 * and returns before changing anything. That makes order matter: vertices go in before uv,
 * colours, normals and triangles, since an empty mesh refuses any of those that is not empty.
 * Setting triangles refreshes the bounds, while normals are computed only on request.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <memory>

#include "engine/console/Console.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "support/Format.hpp"

namespace Engine {

Mesh* Mesh::New() {
  auto mesh = std::make_shared<Mesh>();
  AssetStore::current().Adopt(mesh);
  return mesh.get();
}

Mesh* Mesh::New(const Mesh& source) {
  Mesh* mesh = New();
  // Copies the fields directly, past the setters, so bounds set by hand survive instead of being
  // recalculated from the vertices.
  mesh->vertices_ = source.vertices_;
  mesh->uv_ = source.uv_;
  mesh->colors_ = source.colors_;
  mesh->normals_ = source.normals_;
  mesh->triangles_ = source.triangles_;
  mesh->bounds_ = source.bounds_;
  mesh->set_name(source.name());
  return mesh;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  triangles_.clear();
}

bool Mesh::Fits(size_t length, std::string_view list) const {
  if (length == 0 || length == vertices_.size()) return true;
  Console::Error(Support::Format("Mesh '{0}': the {1} list has {2} entries for {3} vertices; it is not set.", name(),
                                 list, length, vertices_.size()));
  return false;
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  // -1 when there are no triangles, so then any vertex count passes, even zero. Triangles 0, 1, 2
  // give 2, so at least 3 vertices are needed; to go lower, set triangles with lower indices or
  // Clear() first.
  int32_t used = triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
  if (used >= static_cast<int32_t>(vertices.size())) {
    Console::Error(Support::Format("Mesh '{0}': the triangles use vertex {1} but only {2} vertices are given; they are "
                                   "not set.",
                                   name(), used, vertices.size()));
    return;
  }
  bool sameCount = vertices.size() == vertices_.size();
  // Bounds are not touched here; moving vertices under unchanged triangles needs a
  // RecalculateBounds() call.
  vertices_ = std::move(vertices);
  if (!sameCount) {
    // Per-vertex lists of the old length no longer fit.
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    if (normals_.size() != vertices_.size()) normals_.clear();
  }
}

void Mesh::set_uv(std::vector<Vector2> uv) {
  if (Fits(uv.size(), "uv")) uv_ = std::move(uv);
}

void Mesh::set_colors(std::vector<Color> colors) {
  if (Fits(colors.size(), "colour")) colors_ = std::move(colors);
}

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> result;
  result.reserve(colors_.size());
  for (const Color& color : colors_) result.emplace_back(color);
  return result;
}

void Mesh::set_colors32(const std::vector<Color32>& colors) {
  if (!Fits(colors.size(), "colour")) return;
  colors_.clear();
  for (const Color32& color : colors) colors_.push_back(static_cast<Color>(color));
}

void Mesh::set_normals(std::vector<Vector3> normals) {
  if (Fits(normals.size(), "normal")) normals_ = std::move(normals);
}

void Mesh::set_triangles(std::vector<int32_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Console::Error(Support::Format("Mesh '{0}': {1} triangle indices are not whole triangles; they are not set.", name(),
                                   triangles.size()));
    return;
  }
  for (int32_t index : triangles)
    if (index < 0 || index >= vertexCount()) {
      Console::Error(Support::Format("Mesh '{0}': the triangles name vertex {1} of {2}; they are not set.", name(),
                                     index, vertexCount()));
      return;
    }
  triangles_ = std::move(triangles);
  RecalculateBounds();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts at the first vertex with no size, so the origin is not drawn into the box: vertices at
  // x 2 and 4 span 2 to 4, not 0 to 4.
  bounds_ = Bounds(vertices_.front(), Vector3());
  for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
         c = static_cast<size_t>(triangles_[i + 2]);
    // The cross product's length is twice the triangle's area, so larger triangles pull a shared
    // normal more. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); doubling both edges gives
    // (0,0,4).
    Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& normal : normals) normal = normal.normalized();
  normals_ = std::move(normals);
}

const Support::Type& Mesh::GetType() const { return Support::TypeOf<Mesh>(); }

}  // namespace Engine
