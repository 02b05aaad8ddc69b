#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ParticleSystemRenderMode.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteMaskInteraction.hpp"

namespace Engine {

// Draws the particles of the object's particle system with its materials, sorting and mask
// interaction. Particle sizes are clamped to the min and max size, as fractions of the view height.
class ParticleSystemRenderer : public Renderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ParticleSystemRenderer";

  ParticleSystemRenderMode renderMode() const { return renderMode_; }
  void set_renderMode(ParticleSystemRenderMode mode) { renderMode_ = mode; }
  // The mesh drawn per particle in Mesh mode.
  Mesh* mesh() const { return mesh_.get(); }
  void set_mesh(Mesh* mesh) { mesh_ = mesh; }
  float minParticleSize() const { return minParticleSize_; }
  void set_minParticleSize(float size) { minParticleSize_ = size; }
  float maxParticleSize() const { return maxParticleSize_; }
  void set_maxParticleSize(float size) { maxParticleSize_ = size; }
  // Shifts the system in the draw order of transparent objects by this much distance.
  float sortingFudge() const { return sortingFudge_; }
  void set_sortingFudge(float fudge) { sortingFudge_ = fudge; }
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void set_maskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

  void VisitFields(FieldVisitor& v) override;

 private:
  ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
  Handle<Mesh> mesh_;
  float minParticleSize_ = 0;
  float maxParticleSize_ = 0.5f;
  float sortingFudge_ = 0;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace Engine
