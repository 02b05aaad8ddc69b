/*
 * Manages which materials a renderer draws with and keeps enabled renderers in the list that
 * cameras walk. Three lists work together: materials_ has the assigned materials, own_ overrides
 * them slot by slot, and copies_ records the copies made here. Reading material() or materials()
 * fills own_ through OwnCopy, and each setter ends with DestroyReplacedCopies, after the slots
 * have their new values.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/SortingLayer.hpp"

namespace Engine {

Material* Renderer::sharedMaterial() const {
  if (materials_.empty()) return nullptr;
  if (!own_.empty() && own_.front()) return own_.front().get();
  return materials_.front().get();
}

void Renderer::set_sharedMaterial(Material* material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = material;
  // Without this the earlier copy in own_ would keep hiding the new material. The other slots keep
  // theirs.
  if (!own_.empty()) own_.front() = nullptr;
  DestroyReplacedCopies();
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> result;
  // own_ can be shorter than materials_, as it stays empty until a slot first gets its own
  // material.
  for (size_t i = 0; i < materials_.size(); ++i)
    result.push_back(i < own_.size() && own_[i] ? own_[i].get() : materials_[i].get());
  return result;
}

void Renderer::set_sharedMaterials(const std::vector<Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
  own_.clear();
  DestroyReplacedCopies();
}

Material* Renderer::OwnCopy(size_t slot) {
  if (slot >= materials_.size()) return nullptr;
  if (own_.size() <= slot) own_.resize(materials_.size());
  if (own_[slot]) return own_[slot].get();
  Material* shared = materials_[slot].get();
  if (!shared) return nullptr;
  Material* copy = Material::New(*shared);
  copy->set_name(shared->name() + " (Instance)");
  own_[slot] = copy;
  // Only copies made here are recorded, so a material passed to set_material is never destroyed by
  // this renderer.
  copies_.emplace_back(copy);
  return copy;
}

Material* Renderer::material() { return OwnCopy(0); }

void Renderer::set_material(Material* material) {
  materials_.resize(std::max<size_t>(materials_.size(), 1));
  materials_.front() = material;
  own_.resize(materials_.size());
  // Filling own_ as well makes material() return this very object instead of copying it.
  own_.front() = material;
  DestroyReplacedCopies();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> result;
  for (size_t i = 0; i < materials_.size(); ++i) result.push_back(OwnCopy(i));
  return result;
}

void Renderer::set_materials(const std::vector<Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
  own_.assign(materials.begin(), materials.end());
  DestroyReplacedCopies();
}

// Both lists count, so a copy passed back through set_sharedMaterial, which clears its own_ slot,
// is still held by materials_ and survives.
bool Renderer::Holds(const Material* material) const {
  auto same = [material](const Handle<Material>& held) { return held.get() == material; };
  return std::any_of(materials_.begin(), materials_.end(), same) || std::any_of(own_.begin(), own_.end(), same);
}

void Renderer::DestroyReplacedCopies() {
  std::erase_if(copies_, [this](const Handle<Material>& copy) {
    // A copy destroyed elsewhere reads as null and is simply dropped from the list.
    if (!copy) return true;
    if (Holds(copy.get())) return false;
    Object::Destroy(copy.get());
    return true;
  });
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3()); }

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::set_sortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

void Renderer::VisitFields(FieldVisitor& v) {
  v.Field("m_Materials", materials_);
  v.Field("m_SortingLayerID", sortingLayerID_);
  v.Field("m_SortingOrder", sortingOrder_);
}

void Renderer::OnDestroy() {
  for (const Handle<Material>& copy : copies_) Object::Destroy(copy.get());
  copies_.clear();
}

// Must stay paired with OnDisable, which takes the pointer out of the list again.
void Renderer::OnEnable() { EnabledComponents<Renderer>::current().Add(this); }

void Renderer::OnDisable() { EnabledComponents<Renderer>::current().Remove(this); }

Bounds Renderer::ToWorld(const Bounds& local) const {
  Matrix4x4 matrix = transform()->localToWorldMatrix();
  Vector3 min = local.min(), max = local.max();
  // Starts as a zero-size box at the first corner, so the world origin is not drawn in by
  // accident.
  Bounds world(matrix.MultiplyPoint3x4(min), Vector3());
  // A rotation can make any corner the outermost, so all eight are transformed. The bits of the
  // number choose the sides: 5 is binary 101, giving max x, min y and max z.
  for (int32_t corner = 1; corner < 8; ++corner)
    world.Encapsulate(matrix.MultiplyPoint3x4(
        {(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z}));
  return world;
}

}  // namespace Engine
