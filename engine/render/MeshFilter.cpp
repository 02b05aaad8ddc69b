/*
 * Switches a filter between the shared asset and its own mesh; only the shared handle is visited
 * as a field.
 */
#include "engine/render/MeshFilter.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void MeshFilter::set_sharedMesh(Mesh* mesh) {
  sharedMesh_ = mesh;
  // sharedMesh() prefers own_, so a leftover copy would hide the new mesh.
  own_ = nullptr;
}

Mesh* MeshFilter::mesh() {
  if (own_) return own_.get();
  if (Mesh* shared = sharedMesh_.get()) {
    own_ = Mesh::New(*shared);
    own_->set_name(shared->name() + " Instance");
  } else {
    own_ = Mesh::New();
  }
  return own_.get();
}

void MeshFilter::set_mesh(Mesh* mesh) {
  sharedMesh_ = mesh;
  own_ = mesh;
}

void MeshFilter::VisitFields(FieldVisitor& v) { v.Field("m_Mesh", sharedMesh_); }

}  // namespace Engine
