/*
 * Ties a component's generated geometry to the mesh, filter and renderer that show it. Waking runs
 * a full rebuild, which secures those three, empties the mesh, rereads the inputs and calls the
 * virtual BuildData. After that, m_UseLateUpdate picks which of the two update callbacks reaches
 * Refresh, so a frame does not refresh twice.
 */
#include "External/Services/Utils/Runtime/GraphicMeshObjectBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

namespace {

template <class T>
T* FindOrAdd(Engine::GameObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace

void GraphicMeshObjectBase::EnsureFilterAndRenderer() {
  if (!m_MeshRenderer) {
    m_MeshRenderer = FindOrAdd<Engine::MeshRenderer>(*gameObject());
    m_MeshRenderer->set_sharedMaterial(m_Material.get());
  }
  // The mesh has to exist before the next step, which hands it to a newly found filter.
  if (!m_Mesh) m_Mesh = Engine::Mesh::New();
  if (!m_MeshFilter) {
    m_MeshFilter = FindOrAdd<Engine::MeshFilter>(*gameObject());
    m_MeshFilter->set_sharedMesh(m_Mesh.get());
  }
}

void GraphicMeshObjectBase::FullRebuild() {
  EnsureFilterAndRenderer();
  m_Mesh->Clear();
  // The count goes first because the position pass walks the transforms it stores; a changed count
  // then forces a store of every position.
  PrepareInputChangedPositions(PrepareInputCount());
  BuildData(true, true, true, true, true, true);
  m_Container->Transform = transform();
}

void GraphicMeshObjectBase::SetMaterial(Engine::Material* material) {
  m_Material = material;
  if (m_MeshRenderer) m_MeshRenderer->set_sharedMaterial(material);
}

void GraphicMeshObjectBase::PassFullContainerToMesh() {
  Engine::Mesh& mesh = *m_Mesh;
  // Vertices precede triangles because the triangle indices refer to them.
  mesh.set_vertices(m_Container->Vectors);
  if (!m_Container->Uvs.empty()) mesh.set_uv(m_Container->Uvs);
  if (!m_Container->Colors.empty()) mesh.set_colors32(m_Container->Colors);
  mesh.set_triangles(m_Container->Triangles);
  mesh.RecalculateBounds();
}

void GraphicMeshObjectBase::Awake() { FullRebuild(); }

void GraphicMeshObjectBase::Update() {
  if (!m_UseLateUpdate) Refresh();
}

void GraphicMeshObjectBase::LateUpdate() {
  if (m_UseLateUpdate) Refresh();
}

void GraphicMeshObjectBase::OnDestroy() {
  if (m_MeshFilter) m_MeshFilter->set_sharedMesh(nullptr);
  if (m_Mesh) Engine::Object::DestroyImmediate(m_Mesh.get());
  if (m_MeshRenderer) m_MeshRenderer->set_sharedMaterial(nullptr);
  m_Material = nullptr;
}

void GraphicMeshObjectBase::VisitFields(Engine::FieldVisitor& v) {
  GraphicObjectBase::VisitFields(v);
  v.Field("m_UseLateUpdate", m_UseLateUpdate);
  v.Field("m_Material", m_Material);
}

}  // namespace Quillon::Services::Utils
