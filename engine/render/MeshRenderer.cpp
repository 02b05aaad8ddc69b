/*
 * Takes world bounds from whichever mesh the filter currently shows, or from Renderer::bounds()
 * without a filter or mesh.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshFilter.hpp"

namespace Engine {

Bounds MeshRenderer::bounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  return mesh ? ToWorld(mesh->bounds()) : Renderer::bounds();
}

}  // namespace Engine
