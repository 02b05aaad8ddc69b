#pragma once
#include <cstdint>

namespace Engine {
class Mesh;
}

namespace MeshSubdivision {

// Splits each triangle of the mesh into a level × level grid of smaller ones of the same winding,
// with positions and uv interpolated across it (no vertices shared between the original triangles);
// recalculates normals and bounds. Nothing for a level below 2 or a mesh without triangles. The uv
// are left out when the mesh has none.
void Subdivide(Engine::Mesh& mesh, int32_t level);

}  // namespace MeshSubdivision
