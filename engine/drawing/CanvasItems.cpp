/*
 * Flattens a canvas's object tree into draw items in a snapshot. The walk goes depth first: an
 * object's own graphics, then its children in index order, then an item that closes its mask.
 * Alpha, clipping and mask depth travel down in an Inherited value. Each item is built in a fixed
 * sequence: begin it, set its state, add vertices and triangles, then end it, at which point the
 * writer may drop it.
 */
#include "engine/drawing/CanvasItems.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/MaterialLook.hpp"
#include "engine/drawing/WorldItems.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextGraphic.hpp"

namespace Engine::Render {

namespace {

// What the objects above a graphic do to it.
struct Inherited {
  float alpha = 1;
  // The number of enabled masks around the graphic, capped at 255.
  uint8_t stencil = 0;
  bool clipped = false;
  // In pixels, and meaningful only while clipped is true.
  Vector2 clipMin, clipMax;
};

class CanvasWalk {
 public:
  CanvasWalk(SnapshotWriter& writer, const Canvas& canvas, int32_t sortingOrder, float depth)
      : writer_(writer), canvas_(canvas), sortingOrder_(sortingOrder), depth_(depth) {}

  // The state is taken by value, so what this object changes reaches its own graphics and its
  // descendants but not its siblings.
  void Visit(const GameObject& object, Inherited state) {
    if (!object.activeInHierarchy()) return;
    // The canvas being drawn is exempt from this test. A nested canvas that is disabled or
    // overrides sorting cuts off its whole subtree, while any other is drawn as part of this walk
    // with the same sorting order and depth.
    if (&object != canvas_.gameObject())
      if (const auto* nested = object.GetComponent<Canvas>())
        if (!nested->isActiveAndEnabled() || nested->overrideSorting()) return;
    ApplyGroups(object, state);
    ApplyRectMasks(object, state);
    std::vector<Graphic*> graphics;  // a list per object: the subtree's walk needs its own
    object.GetComponents(graphics);
    const Mask* mask = object.GetComponent<Mask>();
    bool masking = mask && mask->MaskEnabled();
    int32_t maskItem = -1;
    for (Graphic* graphic : graphics) {
      if (!graphic->isActiveAndEnabled()) continue;
      // Only the graphic that GetComponent returns for the mask's object shapes the mask; other
      // graphics on that object are drawn normally.
      bool isMaskGraphic = masking && graphic == mask->GetComponent<Graphic>();
      if (isMaskGraphic)
        maskItem = AddMaskGraphic(*graphic, state, mask->showMaskGraphic);
      else
        AddGraphic(*graphic, state, StencilOp::Keep);
    }
    // The object's own graphics use the outer level and only the children move to the raised one:
    // under a first mask, the mask graphic has reference 0 and its children 1.
    Inherited inside = state;
    if (masking) inside.stencil = static_cast<uint8_t>(std::min(state.stencil + 1, 255));
    Transform* transform = object.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) Visit(*transform->GetChild(i)->gameObject(), inside);
    // Without an opening item there is no coverage to lower again, although the children still
    // carried the raised reference.
    if (maskItem >= 0) CloseMask(static_cast<size_t>(maskItem), inside.stencil);
  }

 private:
  static void ApplyGroups(const GameObject& object, Inherited& state) {
    const auto* group = object.GetComponent<CanvasGroup>();
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its parents
    // starts again from its own alpha.
    if (group && group->isActiveAndEnabled())
      state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
  }

  void ApplyRectMasks(const GameObject& object, Inherited& state) const {
    const auto* mask = object.GetComponent<RectMask2D>();
    auto* rect = dynamic_cast<RectTransform*>(object.transform());
    if (!mask || !mask->isActiveAndEnabled() || !rect) return;
    // Starts inverted so that the first corner sets both bounds. The result is an upright box
    // around the projected corners, so a rotated rect clips to its enclosing box, not to its own
    // outline.
    Vector2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
    for (const Vector3& corner : rect->GetWorldCorners()) {
      Vector2 p;
      // If a corner cannot be projected, this mask is skipped and the inherited clip stays as it
      // was.
      if (!writer_.projection().ToPixels(corner, p)) return;
      min = Vector2::Min(min, p);
      max = Vector2::Max(max, p);
    }
    // Intersects with the outer clip: 0 to 100 with 50 to 150 leaves 50 to 100. Rects that do not
    // meet give a minimum above the maximum, which describes an empty area.
    if (state.clipped) {
      min = Vector2::Max(min, state.clipMin);
      max = Vector2::Min(max, state.clipMax);
    }
    state.clipped = true;
    state.clipMin = min;
    state.clipMax = max;
  }

  DrawItem& BeginItem(const Graphic& graphic, DrawItemKind kind, const Inherited& state, StencilOp op) {
    // The item carries the local-to-world matrix, so callers add vertices in the graphic's local
    // space.
    DrawItem& item = writer_.Begin(kind, graphic.instanceId(), graphic.transform()->localToWorldMatrix());
    item.sortingOrder = sortingOrder_;
    item.depth = depth_;
    item.usesStencil = true;
    item.stencilOp = op;
    item.stencilRef = state.stencil;
    item.clipped = state.clipped;
    item.clipMin = state.clipMin;
    item.clipMax = state.clipMax;
    return item;
  }

  // The graphic's own picture: an image's sprite, a raw image's texture, else the material's.
  static const Texture* PictureOf(const Graphic& graphic, const MaterialLook& look) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
      const Sprite* sprite = image->overrideSprite();
      return sprite ? sprite->texture() : look.texture;
    }
    // A raw image's texture is returned even when null, whereas an image without a sprite falls
    // back to the material's texture.
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) return raw->texture();
    return look.texture;
  }

  // The graphic's mesh as an item; its index, or -1 when nothing of it reaches the view.
  int32_t AddGraphic(const Graphic& graphic, const Inherited& state, StencilOp op, bool colorWrite = true) {
    const VertexHelper& mesh = graphic.mesh();
    if (mesh.currentIndexCount() == 0) return -1;
    if (colorWrite && state.alpha <= 0) return -1;
    const auto* text = dynamic_cast<const TextGraphic*>(&graphic);
    MaterialLook look = MaterialLook::Of(graphic.material());
    DrawItem& item = BeginItem(graphic, text ? DrawItemKind::Text : DrawItemKind::Graphic, state, op);
    item.colorWrite = colorWrite;
    if (!text) SetTexture(item, PictureOf(graphic, look));
    // Group alpha scales only the tint's alpha, and each vertex colour is then multiplied by the
    // tint.
    Color tint(look.tint.r, look.tint.g, look.tint.b, look.tint.a * state.alpha);
    for (const UIVertex& v : mesh.vertices()) writer_.AddVertex(v.position, Color(v.color) * tint, v.uv0);
    const std::vector<int32_t>& indices = mesh.indices();
    // Stops before an incomplete triangle, so seven indices give two triangles. Adding to i, not
    // subtracting from the unsigned size, also keeps short lists from wrapping round.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      writer_.AddTriangle(static_cast<uint32_t>(indices[i]), static_cast<uint32_t>(indices[i + 1]),
                          static_cast<uint32_t>(indices[i + 2]));
    // Text items get no texture here; their characters are listed in the snapshot instead. Repeats
    // are kept, and the list grows even if the item is then dropped.
    if (text)
      for (const TextCharacterBox& character : text->cachedTextGenerator().layout().characters)
        if (character.codePoint != U' ') writer_.snapshot().glyphs.push_back(character.codePoint);
    return Kept();
  }

  // A mask's graphic raises the stencil where it covers; a hidden one covers its rect (with its
  // sprite's shape for an image) and draws no colour.
  int32_t AddMaskGraphic(const Graphic& graphic, const Inherited& state, bool shown) {
    // A shown mask with an empty mesh takes the rect path below as well, so it still masks.
    if (shown && graphic.mesh().currentIndexCount() > 0) return AddGraphic(graphic, state, StencilOp::Increment);
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return -1;
    DrawItem& item = BeginItem(graphic, DrawItemKind::Graphic, state, StencilOp::Increment);
    item.colorWrite = false;
    Rect uv(0, 0, 1, 1);
    if (const auto* image = dynamic_cast<const Image*>(&graphic); image && image->overrideSprite()) {
      const Sprite* sprite = image->overrideSprite();
      SetTexture(item, sprite->texture());
      // Dividing by the texture size turns the sprite's rect into 0 to 1 coordinates: x 64 and
      // width 32 in a texture 256 wide span 0.25 to 0.375. The size test prevents division by
      // zero, leaving the full range in place.
      if (const Texture2D* texture = sprite->texture(); texture && texture->width() > 0 && texture->height() > 0) {
        Rect r = sprite->textureRect();
        auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        uv = Rect(r.x() / w, r.y() / h, r.width() / w, r.height() / h);
      }
    }
    Rect r = graphic.GetPixelAdjustedRect();
    // The four corners go round the rect in order and must be added consecutively, because AddQuad
    // is given only the first index.
    uint32_t first = writer_.AddVertex({r.xMin(), r.yMin(), 0}, Color::white, {uv.xMin(), uv.yMin()});
    writer_.AddVertex({r.xMin(), r.yMax(), 0}, Color::white, {uv.xMin(), uv.yMax()});
    writer_.AddVertex({r.xMax(), r.yMax(), 0}, Color::white, {uv.xMax(), uv.yMax()});
    writer_.AddVertex({r.xMax(), r.yMin(), 0}, Color::white, {uv.xMax(), uv.yMin()});
    writer_.AddQuad(first);
    return Kept();
  }

  // The index of the item just ended, or -1 when it was dropped.
  int32_t Kept() {
    // The item just ended is the last in the list. Its index is returned, not a pointer, because
    // the list keeps growing while the mask's children are walked.
    if (!writer_.End()) return -1;
    return static_cast<int32_t>(writer_.snapshot().items.size()) - 1;
  }

  // Lowers the stencil back over the mask's coverage once its subtree is drawn.
  void CloseMask(size_t opening, uint8_t inside) {
    // Copied by value, since push_back may move the list's storage. The copy covers the same
    // geometry as the opening item, so a level raised from 0 to 1 there is lowered from 1 to 0
    // here.
    DrawItem closing = writer_.snapshot().items[opening];
    closing.stencilOp = StencilOp::Decrement;
    closing.stencilRef = inside;
    closing.colorWrite = false;
    writer_.snapshot().items.push_back(closing);
  }

  SnapshotWriter& writer_;
  const Canvas& canvas_;
  int32_t sortingOrder_;
  float depth_;
};

}  // namespace

// The walk starts fully opaque, unclipped and outside any mask. The walker holds references to the
// writer and canvas, but lives only for this statement.
void AddCanvas(SnapshotWriter& writer, const Canvas& canvas, int32_t sortingOrder, float depth) {
  CanvasWalk(writer, canvas, sortingOrder, depth).Visit(*canvas.gameObject(), {});
}

}  // namespace Engine::Render
