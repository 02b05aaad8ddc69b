#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh;
class Object;
struct AssetFile;

// A mesh saved as content ("*.mesh.json"): {"vertices": [{"x": 0, "y": 0, "z": 0}, …], "uv": [{"x": 0,
// "y": 0}, …], "normals": [...], "triangles": [0, 1, 2, …]}; uv and normals may be empty lists.
// Broken data (not an object, a list of uv or normals of another length than the vertices, triangles
// that are not whole or name a missing vertex, a value that is not finite) is a console error naming
// the file, and no asset.
std::vector<std::shared_ptr<Object>> LoadMeshManifest(const AssetFile& file);
// The manifest text of the mesh, which LoadMeshManifest reads back to the same lists.
std::string WriteMeshManifest(const Mesh& mesh);

}  // namespace Engine
