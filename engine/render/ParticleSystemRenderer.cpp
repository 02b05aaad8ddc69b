/*
 * Hands the base renderer's fields, then the particle drawing settings, to a visitor, each under a
 * fixed name.
 */
#include "engine/render/ParticleSystemRenderer.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void ParticleSystemRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  v.Field("m_RenderMode", renderMode_);
  v.Field("m_Mesh", mesh_);
  v.Field("m_MinParticleSize", minParticleSize_);
  v.Field("m_MaxParticleSize", maxParticleSize_);
  v.Field("m_SortingFudge", sortingFudge_);
  v.Field("m_MaskInteraction", maskInteraction_);
}

}  // namespace Engine
