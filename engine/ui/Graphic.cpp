/*
 * Tracks what has changed on a UI element and rebuilds its mesh later. Setters and callbacks raise
 * dirty flags and queue the graphic with CanvasUpdate, or mark its rect with LayoutRebuilder;
 * Rebuild then fills mesh_, lets the mesh effects alter it and drops the flags. Queueing needs an
 * active, enabled graphic, so OnEnable marks everything again to catch up on changes made while it
 * was off.
 */
#include "engine/ui/Graphic.hpp"

#include <cmath>

#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/BaseMeshEffect.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasUpdate.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {
PerEngine<Handle<Material>> defaultMaterial;
}  // namespace

void Graphic::set_color(Color color) {
  if (color_ == color) return;
  color_ = color;
  SetVerticesDirty();
}

Material* Graphic::material() const { return material_ ? material_.get() : defaultGraphicMaterial(); }

void Graphic::set_material(Material* material) {
  material_ = material;
  SetMaterialDirty();
}

// Created on first use and again if the handle has become empty, so the result should be fetched
// when needed and not kept.
Material* Graphic::defaultGraphicMaterial() {
  Handle<Material>& shared = defaultMaterial.Get();
  if (!shared) shared = Material::New("UI/Default");
  return shared.get();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Counts graphics from the canvas's object in pre-order until it meets this one. With one graphic
// on each of two sibling children and none on the canvas, they get 0 and 1. Each call walks the
// tree afresh, so it is costly inside a loop.
int32_t Graphic::depth() const {
  Canvas* owner = canvas();
  if (!owner) return -1;
  int32_t index = -1, found = -1;
  owner->gameObject()->WalkPreOrder([&](const GameObject& g) {
    for (Graphic* graphic : g.GetComponents<Graphic>()) {
      ++index;
      if (graphic == this) {
        found = index;
        return false;
      }
    }
    return true;
  });
  return found;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

// Touches only the layout; vertices have their own mark, and SetAllDirty raises both.
void Graphic::SetLayoutDirty() {
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

// The flag is set even while the graphic is inactive; only the queueing is held back.
void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  if (isActiveAndEnabled()) CanvasUpdate::Current().QueueGraphic(*this);
}

void Graphic::SetMaterialDirty() {
  materialDirty_ = true;
  if (isActiveAndEnabled()) CanvasUpdate::Current().QueueGraphic(*this);
}

// The order matters: effects work on the populated mesh, each on what the previous one left, and
// the hidden-mask test comes last so that nothing an effect adds is kept.
void Graphic::Rebuild() {
  mesh_.Clear();
  if (rectTransform()) OnPopulateMesh(mesh_);
  for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>())
    if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh_);
  // A mask that hides its graphic leaves it nothing to draw; it still takes hits by its rect.
  if (auto* mask = GetComponent<Mask>(); mask && mask->MaskEnabled() && !mask->showMaskGraphic) mesh_.Clear();
  // One rebuild answers both kinds of mark, so both flags drop together.
  verticesDirty_ = materialDirty_ = false;
}

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* rect = rectTransform();
  if (!rect) return Rect::zero;
  Rect r = rect->rect();
  Canvas* owner = canvas();
  if (!owner || !owner->pixelPerfect() || owner->effectiveMode() == RenderMode::WorldSpace) return r;
  float scale = owner->scaleFactor();
  // Rounds in pixels and converts back: at scale 2 an edge at 10.3 becomes 20.6, then 21, then
  // 10.5. Edges are snapped one by one, so the width and height may change slightly.
  auto snap = [scale](float v) { return std::round(v * scale) / scale; };
  return Rect::MinMaxRect(snap(r.xMin()), snap(r.yMin()), snap(r.xMax()), snap(r.yMax()));
}

bool Graphic::Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }

void Graphic::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() { SetAllDirty(); }

// Marks the rect directly, since SetLayoutDirty does nothing for a graphic that no longer counts
// as active and enabled, and the layout must still close the space it leaves.
void Graphic::OnDisable() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

// Hands over the members themselves, so a visitor that changes them raises no dirty mark.
void Graphic::VisitFields(FieldVisitor& v) {
  v("m_Color", color_);
  v("m_RaycastTarget", raycastTarget_);
  v("m_Material", material_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.AddRectQuad(GetPixelAdjustedRect(), {0, 0, 1, 1}, Color32(color_));
}

}  // namespace Engine
