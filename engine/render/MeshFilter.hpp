#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

// The mesh an object's MeshRenderer draws. sharedMesh is the asset, shared by every filter that
// uses it; mesh() gives the filter its own copy (made on first access, named "Name Instance", or a
// new empty mesh when there is no shared one), which from then on is the shared mesh too.
class MeshFilter : public Component {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "MeshFilter";

  Mesh* sharedMesh() const { return own_ ? own_.get() : sharedMesh_.get(); }
  void set_sharedMesh(Mesh* mesh);
  Mesh* mesh();
  // Draws with this mesh as the filter's own (no copy is made).
  void set_mesh(Mesh* mesh);

  void VisitFields(FieldVisitor& v) override;

 private:
  Handle<Mesh> sharedMesh_;
  Handle<Mesh> own_;
};

}  // namespace Engine
