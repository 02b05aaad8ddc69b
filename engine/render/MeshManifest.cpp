/*
 * Turns manifest JSON into a mesh and back. Loading parses the bytes, reads the lists into a
 * MeshData, has Problem judge them as a whole, and only then builds the Mesh through its setters;
 * writing fills a MeshData from the mesh and visits it with a writer. Both ways run the same
 * VisitFields, so the keys cannot drift apart. Colours and bounds are not carried, and the bounds
 * are worked out from the vertices on load.
 */
#include "engine/render/MeshManifest.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonFieldWriter.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scenes/AssetKinds.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  std::vector<int32_t> triangles;

  void VisitFields(FieldVisitor& v) {
    v("vertices", vertices);
    v("uv", uv);
    v("normals", normals);
    v("triangles", triangles);
  }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

template <class V>
bool AllFinite(const std::vector<V>& values) {
  for (const V& value : values)
    if (!Finite(value)) return false;
  return true;
}

// What is wrong with the data; empty when it makes a mesh.
std::string Problem(const MeshData& data) {
  // Checks stop at the first problem found. With 4 vertices, uv and normals may hold 0 or 4
  // entries and triangles may name 0 to 3.
  const size_t count = data.vertices.size();
  if (!data.uv.empty() && data.uv.size() != count)
    return Support::Format("{0} uv for {1} vertices", data.uv.size(), count);
  if (!data.normals.empty() && data.normals.size() != count)
    return Support::Format("{0} normals for {1} vertices", data.normals.size(), count);
  if (!AllFinite(data.vertices) || !AllFinite(data.uv) || !AllFinite(data.normals)) return "a value is not finite";
  if (data.triangles.size() % 3 != 0)
    return Support::Format("{0} triangle indices are not whole triangles", data.triangles.size());
  for (int32_t index : data.triangles)
    if (index < 0 || static_cast<size_t>(index) >= count)
      return Support::Format("the triangle index {0} names no vertex of {1}", index, count);
  return {};
}

}  // namespace

std::vector<std::shared_ptr<Object>> LoadMeshManifest(const AssetFile& file) {
  nlohmann::json document = Json::ParseOrDiscarded(file.bytes);
  // A discarded parse result is not an object either, so it ends here too.
  if (!document.is_object()) {
    Console::Error(Support::Format("{0}: a manifest is a JSON object.", file.contentPath));
    return {};
  }
  MeshData data;
  JsonFieldReader reader(document, file.contentPath);
  data.VisitFields(reader);
  if (std::string problem = Problem(data); !problem.empty()) {
    Console::Error(Support::Format("{0}: {1}; the asset is absent.", file.contentPath, problem));
    return {};
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->set_name(file.name);
  // Vertices come first because the other setters measure against them; the lists can be moved
  // out, as Problem has finished with data.
  mesh->set_vertices(std::move(data.vertices));
  mesh->set_uv(std::move(data.uv));
  mesh->set_normals(std::move(data.normals));
  mesh->set_triangles(std::move(data.triangles));
  mesh->RecalculateBounds();
  return {mesh};
}

std::string WriteMeshManifest(const Mesh& mesh) {
  MeshData data{mesh.vertices(), mesh.uv(), mesh.normals(), mesh.triangles()};
  // ordered_json keeps keys in the order they are added, so the text follows VisitFields:
  // vertices, uv, normals, triangles.
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  JsonFieldWriter writer(document);
  data.VisitFields(writer);
  return document.dump(2) + "\n";
}

}  // namespace Engine
