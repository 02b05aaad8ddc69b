#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/render/EnabledComponents.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"

namespace Engine {

// Base of everything drawn in the world: its materials, a property block, sorting and world bounds.
//
// sharedMaterial(s) are the assets this renderer draws with: changing one changes every renderer that
// uses it. material(s) give the renderer its own copy, made from the shared one on first access and
// named "Name (Instance)"; from then on sharedMaterial returns that copy too, and changes to it reach
// this renderer alone. A copy is destroyed (at the end of the frame) once a write of the materials
// leaves no slot of this renderer holding it, and with the renderer; copies are not copied by
// Instantiate. Hand a copy to another renderer as a copy of its own (Material::New).
class Renderer : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Renderer";

  // The first slot; null when there is none.
  Material* sharedMaterial() const;
  void set_sharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  void set_sharedMaterials(const std::vector<Material*>& materials);
  // The renderer's own copy of the first slot (made on first access); null when the slot is empty.
  Material* material();
  // Draws with this material as the renderer's own (no copy is made).
  void set_material(Material* material);
  std::vector<Material*> materials();
  void set_materials(const std::vector<Material*>& materials);

  // Copies the renderer's block into `block` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
  // The block itself, without a copy (what a renderer draws with).
  const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

  // The world-space box around what is drawn; a point at the object's position when nothing is.
  virtual Bounds bounds() const;

  std::string sortingLayerName() const;
  // An unknown name selects the first layer ("Default").
  void set_sortingLayerName(std::string_view name);
  int32_t sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int32_t id) { sortingLayerID_ = id; }
  // Order within the sorting layer: higher draws on top.
  int32_t sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int32_t order) { sortingOrder_ = order; }

  // The enabled renderers of the current World, in enable order (what cameras draw from).
  template <class Visit>
  static void ForEachEnabled(Visit visit);

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;
  void OnDestroy() override;

 protected:
  Renderer() = default;
  // The world-space box around a box given in the object's local space.
  Bounds ToWorld(const Bounds& local) const;

 private:
  Material* OwnCopy(size_t slot);
  // Whether a slot of this renderer draws with the material.
  bool Holds(const Material* material) const;
  // Destroys the copies this renderer made that no slot holds any more.
  void DestroyReplacedCopies();

  std::vector<Handle<Material>> materials_;
  std::vector<Handle<Material>> own_;     // per slot: the renderer's own material, once it has one
  std::vector<Handle<Material>> copies_;  // the copies this renderer made, destroyed with it
  MaterialPropertyBlock propertyBlock_;
  int32_t sortingLayerID_ = 0;
  int32_t sortingOrder_ = 0;
};

template <class Visit>
void Renderer::ForEachEnabled(Visit visit) {
  EnabledComponents<Renderer>::current().ForEachLive(visit);
}

}  // namespace Engine
