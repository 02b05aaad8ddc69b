/*
 * Dirties the vertices of the object's graphic on enable and disable, so its mesh gets rebuilt
 * with or without the effect.
 */
#include "engine/ui/BaseMeshEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

void BaseMeshEffect::OnEnable() {
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine
