#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// The arrays a mesh object builds before handing them to its mesh; owned by the mesh object. The
// per-vertex arrays are empty or as long as Vectors once a build finished.
class GraphicMeshContainer {
 public:
  std::vector<Engine::Vector3> Vectors;
  // Sized with the vertices by the line builder, never filled nor handed to the mesh.
  std::vector<Engine::Vector3> Normals;
  // Three vertex indices per triangle.
  std::vector<int32_t> Triangles;
  std::vector<Engine::Color32> Colors;
  std::vector<Engine::Vector2> Uvs;
  // The owning component's transform, set by its full rebuild.
  Engine::Handle<Engine::Transform> Transform;
};

}  // namespace Quillon::Services::Utils
