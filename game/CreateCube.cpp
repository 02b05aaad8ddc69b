/*
 * Start lays out four child points, and CreateMesh turns wherever they then stand into a
 * subdivided quad. The two are separate steps: Start builds no mesh, and CreateMesh needs the
 * points to exist. Positions, texture coordinates and triangle indices share one point order,
 * which runs round the outline.
 */
#include "game/CreateCube.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Mesh.hpp"
#include "game/MeshComponents.hpp"
#include "game/MeshSubdivision.hpp"
#include "support/Format.hpp"

namespace {

constexpr size_t kCorners = 4;

}  // namespace

void CreateCube::Start() {
  // A saved cube has its points already; adding four more would spoil its next mesh.
  if (!m_GroundVertexes.empty()) return;
  AddPoint(m_GroundVertexes, 0, 0, 0, IconManager::LabelIcon::Gray);
  AddPoint(m_GroundVertexes, 2, 0, 0, IconManager::LabelIcon::Gray);
  AddPoint(m_GroundVertexes, 1, 1, 0, IconManager::LabelIcon::Gray);
  AddPoint(m_GroundVertexes, 0, 1, 0, IconManager::LabelIcon::Gray);
}

void CreateCube::CheckComponents() { CheckMeshComponents(*gameObject(), m_MeshFilter, m_MeshRenderer); }

void CreateCube::AddPoint(std::vector<Engine::Handle<Engine::Transform>>& list, float x, float y, float z,
                          IconManager::LabelIcon icon) {
  Engine::GameObject* point = Engine::GameObject::Create(std::to_string(list.size() + 1), transform());
  point->transform()->set_localPosition({x, y, z});
  list.emplace_back(point->transform());
  IconManager::SetIcon(point, icon);
}

Engine::Vector3 CreateCube::GetPointOnLineWithFactor(Engine::Vector3 a, Engine::Vector3 b, float factor) {
  return a + (b - a) * factor;
}

void CreateCube::CreateMesh() {
  // The four texture coordinates and the indices 0 to 3 below fit exactly four vertices.
  if (m_GroundVertexes.size() != kCorners) {
    Engine::Console::Error(
        Support::Format("CreateCube on {0} needs 4 points, has {1}.", gameObject()->name(), m_GroundVertexes.size()));
    return;
  }
  std::vector<Engine::Vector3> vertices;
  Engine::Vector3 origin = transform()->position();
  // With the cube at (4, 2, 0), a point at (5, 2, 0) becomes the vertex (1, 0, 0).
  for (const auto& point : m_GroundVertexes) vertices.push_back(point->position() - origin);
  Engine::Mesh* mesh = Engine::Mesh::New();
  mesh->set_vertices(std::move(vertices));
  mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The quad is split along the diagonal 0–2 when mirrored and along 1–3 otherwise. With the
  // starting points, both lists run clockwise in x and y.
  if (m_MiroredTriangle)
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
  else
    mesh->set_triangles({3, 1, 0, 3, 2, 1});
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  // Fills m_MeshFilter, which the last line dereferences.
  CheckComponents();
  MeshSubdivision::Subdivide(*mesh, kSubdivisionLevel);
  m_MeshFilter->set_sharedMesh(mesh);
}

void CreateCube::VisitFields(Engine::FieldVisitor& v) {
  v("m_MeshFilter", m_MeshFilter);
  v("m_MeshRenderer", m_MeshRenderer);
  v("m_GroundVertexes", m_GroundVertexes);
  v("m_MiroredTriangle", m_MiroredTriangle);
}
