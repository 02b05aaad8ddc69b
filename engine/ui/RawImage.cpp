/*
 * Draws a texture, or a part of it, as one quad over the rect, and marks the graphic dirty when
 * the texture or the part changes.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void RawImage::set_texture(Texture* texture) {
  texture_ = texture;
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::set_uvRect(Rect rect) {
  uvRect_ = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  Texture* shown = texture_.get();
  RectTransform* rect = rectTransform();
  if (!shown || !rect) return;
  // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole size.
  // A 256 × 128 texture with a uv rect 0.5 wide and 1 high gives 128 × 128.
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta({static_cast<float>(shown->width()) * uvRect_.width(),
                       static_cast<float>(shown->height()) * uvRect_.height()});
  SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.AddRectQuad(GetPixelAdjustedRect(), uvRect_, Color32(color()));
}

void RawImage::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v("m_Texture", texture_);
  v("m_UVRect", uvRect_);
}

}  // namespace Engine
