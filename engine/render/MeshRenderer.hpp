#pragma once
#include <string_view>

#include "engine/render/Renderer.hpp"

namespace Engine {

// Draws the mesh of the object's MeshFilter; its bounds are the mesh's bounds through the world
// matrix.
class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "MeshRenderer";

  Bounds bounds() const override;
};

}  // namespace Engine
