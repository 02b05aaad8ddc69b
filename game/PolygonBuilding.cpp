/*
 * Builds a ground shape from lists of point objects. CreateRoundCorners reads the outline's world
 * positions, makes three new points for each corner and hands the rounded list to CreateContour to
 * be drawn. CreateMesh works on whatever list it is given, from local positions, and puts a new
 * mesh on the filter that CheckComponents provides. CubicUVMapping can then replace a mesh of two
 * triangles with a copy whose uv are whole numbers. Reset removes the ground points and both mesh
 * components; the next CheckComponents adds the components again.
 */
#include "game/PolygonBuilding.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "External/Services/Utils/Runtime/PolygonTriangulator2D.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/Mesh.hpp"
#include "game/LineRendererContours.hpp"
#include "game/MeshComponents.hpp"
#include "support/Format.hpp"

namespace {

using Points = std::vector<Engine::Handle<Engine::Transform>>;

// The mesh CreateMesh makes of a four-point outline: two triangles of three vertices.
constexpr int32_t kQuadVertices = 6;
// How far P3 lies from the corner towards the middle of P1 and P2.
constexpr float kCornerPull = 0.6f;

// Twice the signed area of the triangle in the x-y plane: positive when counter-clockwise.
float Turn(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c) {
  // For (0,0), (1,0), (0,1) this is 1 * 1 - 0 * 0 = 1, counter-clockwise; swapping the last two
  // points gives -1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

void PolygonBuilding::CheckComponents() { CheckMeshComponents(*gameObject(), m_MeshFilter, m_MeshRenderer); }

void PolygonBuilding::AddPolyPoint() {}

void PolygonBuilding::AddPoint(Points& /*list*/, IconManager::LabelIcon /*icon*/) {}

void PolygonBuilding::CreateRoundCorners() {
  const auto n = static_cast<int32_t>(m_GroundVertexes.size());
  if (n == 0) return;
  int32_t counter = 0;
  // Positions are set in world space, as the corners are read, so the building's own placement
  // does not shift the new points.
  auto newPoint = [&](Engine::Vector3 position) {
    Engine::GameObject* point = Engine::GameObject::Create(std::to_string(counter++), transform());
    point->transform()->set_position(position);
    return Engine::Handle<Engine::Transform>(point->transform());
  };
  Engine::Handle<Engine::Transform> firstP1;
  for (int32_t i = 0; i < n; ++i) {
    Engine::Vector3 corner = m_GroundVertexes[static_cast<size_t>(i)]->position();
    // Adding n before the remainder keeps the index from going negative: with 4 points, corner 0
    // has point 3 before it and corner 3 has point 0 after it.
    Engine::Vector3 previous = m_GroundVertexes[static_cast<size_t>((i - 1 + n) % n)]->position();
    Engine::Vector3 next = m_GroundVertexes[static_cast<size_t>((i + 1) % n)]->position();
    // Towards each neighbour by the offset, or onto the neighbour when it is no farther.
    Engine::Vector3 p1 = Engine::Vector3::MoveTowards(corner, previous, m_Offset);
    Engine::Vector3 p2 = Engine::Vector3::MoveTowards(corner, next, m_Offset);
    // With the corner at (0,0), p1 at (0,0.1) and p2 at (0.1,0), the middle is (0.05,0.05) and p3
    // lands on (0.03,0.03), which bends the cut outwards.
    Engine::Vector3 p3 = corner + ((p1 + p2) / 2 - corner) * kCornerPull;
    auto t1 = newPoint(p1), t2 = newPoint(p2), t3 = newPoint(p3);
    // The first corner's P1 is held back, so the points this call adds run from that corner's P3
    // round the outline in walking order.
    if (i == 0) {
      firstP1 = t1;
      m_RoundedGroundVertexes.insert(m_RoundedGroundVertexes.end(), {t3, t2});
    } else {
      m_RoundedGroundVertexes.insert(m_RoundedGroundVertexes.end(), {t1, t3, t2});
    }
  }
  // The held-back P1 ends the list beside the P3 it started with; n corners add 3n entries, 12 for
  // a square.
  m_RoundedGroundVertexes.push_back(firstP1);
  CreateContour(m_RoundedGroundVertexes);
}

void PolygonBuilding::CreateContour(const Points& points) {
  Engine::GameObject* contour = Engine::GameObject::Create("Contour", transform());
  contour->transform()->set_localPosition({0, 0, 0.1f});
  auto* lines = contour->AddComponent<LineRendererContours>();
  // The outline component has to be given its points before CreateContours is called on it.
  lines->SetVertices(points);
  lines->CreateContours();
}

void PolygonBuilding::CreateMesh(const Points& GroundPoints) {
  std::vector<Engine::Vector3> polygon;
  for (const auto& point : GroundPoints) {
    // Local coordinates are relative to each point's parent, so the points must share one parent
    // for the polygon to keep its shape, and z is dropped to keep it flat.
    Engine::Vector3 local = point->localPosition();
    polygon.emplace_back(local.x, local.y, 0.0f);
  }
  std::vector<int32_t> corners = Quillon::Services::Utils::PolygonTriangulator2D(polygon).TriangulateCopy();
  std::vector<Engine::Vector3> vertices;
  std::vector<int32_t> triangles;
  for (size_t t = 0; t + 2 < corners.size(); t += 3) {
    Engine::Vector3 a = polygon[static_cast<size_t>(corners[t])], b = polygon[static_cast<size_t>(corners[t + 1])],
                    c = polygon[static_cast<size_t>(corners[t + 2])];
    // Exchanging two corners reverses the winding, so every triangle ends up clockwise whichever
    // way round the outline was drawn.
    if (Turn(a, b, c) > 0) std::swap(b, c);
    for (Engine::Vector3 vertex : {a, b, c}) {
      // The index is taken before the vertex is added, so it is that vertex's own place: the
      // second triangle gets 3, 4, 5.
      triangles.push_back(static_cast<int32_t>(vertices.size()));
      vertices.push_back(vertex);
    }
  }
  // The upper bounds start from lowest() because a float's min() is the smallest positive value,
  // which would be wrong for a shape lying wholly at negative coordinates.
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (Engine::Vector3 vertex : vertices) {
    minX = std::min(minX, vertex.x), maxX = std::max(maxX, vertex.x);
    minY = std::min(minY, vertex.y), maxY = std::max(maxY, vertex.y);
  }
  std::vector<Engine::Vector2> uv;
  // This has to run before the vertices are moved into the mesh. In a box from x = 2 to x = 6, a
  // vertex at x = 3 gets u = 0.25.
  for (Engine::Vector3 vertex : vertices)
    uv.emplace_back((vertex.x - minX) / (maxX - minX), (vertex.y - minY) / (maxY - minY));
  Engine::Mesh* mesh = Engine::Mesh::New();
  mesh->set_vertices(std::move(vertices));
  mesh->set_uv(std::move(uv));
  mesh->set_triangles(std::move(triangles));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  // Run first so that m_MeshFilter refers to a filter when the mesh is assigned, even after a
  // Reset.
  CheckComponents();
  m_MeshFilter->set_sharedMesh(mesh);
}

void PolygonBuilding::CubicUVMapping() {
  const auto* filter = gameObject()->GetComponent<Engine::MeshFilter>();
  const Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  const int32_t count = mesh ? mesh->vertexCount() : 0;
  // Without a filter or a mesh the count is 0, so those cases are logged and left here too, and
  // mesh is not null below.
  if (count != kQuadVertices) {
    Engine::Console::Log("Mesh must have 4 vertices! " + std::to_string(count));
    return;
  }
  std::vector<Engine::Vector2> uv = mesh->uv();
  for (Engine::Vector2& pair : uv) {
    // A pair of 0.9 and 0.2 becomes 1 and 0, which pushes a slightly skewed quad's corners onto
    // the corners of the texture.
    Engine::Vector2 rounded(Engine::Mathf::Round(pair.x), Engine::Mathf::Round(pair.y));
    Engine::Console::Log(Support::Format("Convert {0}:{1} to {2}", pair.x, pair.y, rounded));
    pair = rounded;
  }
  // The rounded uv go onto a new mesh, so the one read from the filter stays unchanged for
  // anything else that shares it.
  Engine::Mesh* mapped = Engine::Mesh::New();
  mapped->set_vertices(mesh->vertices());
  mapped->set_uv(std::move(uv));
  mapped->set_triangles(mesh->triangles());
  mapped->RecalculateNormals();
  mapped->RecalculateBounds();
  CheckComponents();
  m_MeshFilter->set_sharedMesh(mapped);
}

void PolygonBuilding::Reset() {
  // A point may already have been destroyed, which leaves an empty handle in the list; those are
  // skipped.
  for (const auto& point : m_GroundVertexes)
    if (point) Engine::Object::DestroyImmediate(point->gameObject());
  m_GroundVertexes.clear();
  if (auto* filter = gameObject()->GetComponent<Engine::MeshFilter>()) Engine::Object::DestroyImmediate(filter);
  if (auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>()) Engine::Object::DestroyImmediate(renderer);
}

void PolygonBuilding::ToggleIcons() {
  m_EnabledIcons = !m_EnabledIcons;
  // Switching off changes only the flag; icons already given to the points are not touched here.
  if (!m_EnabledIcons) return;
  for (const auto& point : m_GroundVertexes)
    if (point) IconManager::SetIcon(point->gameObject(), IconManager::LabelIcon::Gray);
}

void PolygonBuilding::VisitFields(Engine::FieldVisitor& v) {
  v("m_GroundVertexes", m_GroundVertexes);
  v("m_RoundedGroundVertexes", m_RoundedGroundVertexes);
  v("m_MeshFilter", m_MeshFilter);
  v("m_MeshRenderer", m_MeshRenderer);
  v("m_EnabledIcons", m_EnabledIcons);
  v("m_Offset", m_Offset);
}
