#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/GraphicMeshContainer.hpp"
#include "External/Services/Utils/Runtime/GraphicObjectBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Quillon::Services::Utils {

// A GraphicObjectBase that owns a mesh drawn by its object's MeshFilter and MeshRenderer (added when
// missing). It builds everything when it wakes and refreshes every frame, or every late frame with
// m_UseLateUpdate. When destroyed it takes its mesh off the filter, destroys it at once and clears
// the renderer's material.
class GraphicMeshObjectBase : public GraphicObjectBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "GraphicMeshObjectBase";

  bool m_UseLateUpdate = false;
  Engine::Handle<Engine::Material> m_Material;
  std::shared_ptr<GraphicMeshContainer> m_Container = std::make_shared<GraphicMeshContainer>();
  Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
  Engine::Handle<Engine::MeshFilter> m_MeshFilter;
  Engine::Handle<Engine::Mesh> m_Mesh;

  // Finds or adds the renderer and filter, makes the mesh when missing, clears it and builds every
  // part from the current inputs.
  void FullRebuild();
  // The per-frame work; the base does nothing.
  virtual void Refresh() {}
  Engine::Material* GetMaterial() const { return m_Material.get(); }
  // Also the renderer's shared material when a renderer is known.
  void SetMaterial(Engine::Material* material);
  const std::shared_ptr<GraphicMeshContainer>& GetMeshContainer() const { return m_Container; }
  // Hands the container's vertices, uvs and colours (each when not empty) and triangles to the mesh
  // and recomputes its bounds.
  void PassFullContainerToMesh();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // Finds or adds the renderer (giving it m_Material) and the filter, and makes the mesh when missing.
  void EnsureFilterAndRenderer();
};

}  // namespace Quillon::Services::Utils
