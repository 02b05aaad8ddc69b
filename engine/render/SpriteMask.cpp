/*
 * Gives a mask world bounds from its sprite's local ones, falling back to the base renderer's when
 * there is no sprite, and lists its fields for a visitor.
 */
#include "engine/render/SpriteMask.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

Bounds SpriteMask::bounds() const {
  const Sprite* sprite = sprite_.get();
  return sprite ? ToWorld(sprite->bounds()) : Renderer::bounds();
}

void SpriteMask::VisitFields(FieldVisitor& v) {
  // The base renderer's fields go first.
  Renderer::VisitFields(v);
  v.Field("m_Sprite", sprite_);
  v.Field("m_AlphaCutoff", alphaCutoff_);
  v.Field("m_IsCustomRangeActive", isCustomRangeActive_);
  v.Field("m_FrontSortingLayerID", frontSortingLayerID_);
  v.Field("m_FrontSortingOrder", frontSortingOrder_);
  v.Field("m_BackSortingLayerID", backSortingLayerID_);
  v.Field("m_BackSortingOrder", backSortingOrder_);
}

}  // namespace Engine
