/*
 * Builds the mesh of a sprite graphic and reports the sprite's size to layout. Setters store a
 * value and mark the vertices dirty, and those that go through Changed mark the layout too.
 * OnPopulateMesh then takes the pixel-adjusted rect and the sprite's UV rect and hands both to the
 * builder for the current type. The builders cut positions and UVs by matching fractions, so the
 * picture stays aligned with the rect. Sizes in sprite pixels become canvas units through
 * pixelsPerUnit.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {

// Segments for a full turn, so one ray at least every 11.25 degrees; smaller sweeps use
// proportionally fewer.
constexpr int32_t kRadialSegments = 32;

// Where a ray from a point inside the rect, at the angle (degrees, counter-clockwise from +x), leaves it.
Vector2 ExitPoint(const Rect& r, Vector2 from, float degrees) {
  float radians = degrees * Mathf::Deg2Rad;
  Vector2 d(std::cos(radians), std::sin(radians));
  // The nearest edge the ray heads for wins. Directions almost parallel to an axis skip that axis,
  // which avoids dividing by nearly zero. From the centre of a 100 by 50 rect at 0 degrees, t is
  // 50.
  float t = INFINITY;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / d.y);
  Vector2 p = from + d * (std::isfinite(t) ? t : 0);
  // Clamping removes rounding error, so points never stick out of the rect.
  return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

}  // namespace

void Image::set_sprite(Sprite* sprite) {
  sprite_ = sprite;
  Changed();
}
void Image::set_overrideSprite(Sprite* sprite) {
  overrideSprite_ = sprite;
  Changed();
}
void Image::set_type(Type type) {
  type_ = type;
  SetVerticesDirty();
}
void Image::set_fillAmount(float amount) {
  // Preferred size does not depend on the fill, so only the mesh needs rebuilding.
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}
void Image::set_fillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::set_fillOrigin(int32_t origin) {
  // Stored as given: PopulateRadial wraps it into 0 to 3, while the linear fills treat 1 as the
  // far edge and anything else as the near one.
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::set_fillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}
void Image::set_preserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}
void Image::set_pixelsPerUnitMultiplier(float value) {
  // The lower limit keeps the value usable as a divisor in the preferred sizes and the sliced
  // borders.
  pixelsPerUnitMultiplier_ = std::max(0.01f, value);
  Changed();
}

void Image::Changed() {
  SetLayoutDirty();
  SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
  Sprite* shown = overrideSprite();
  // Both fallbacks are 100, so with neither sprite nor canvas the ratio is 1. A sprite at 200 on a
  // canvas at 100 gives 2, and 64 sprite pixels then span 32 units.
  float spritePixels = shown ? shown->pixelsPerUnit() : 100;
  Canvas* owner = canvas();
  float reference = owner ? owner->referencePixelsPerUnit() : 100;
  return spritePixels / reference;
}

void Image::SetNativeSize() {
  Sprite* shown = overrideSprite();
  RectTransform* rect = rectTransform();
  if (!shown || !rect) return;
  // Once the anchors coincide, sizeDelta is the rect's full size rather than a difference from the
  // parent's.
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta(shown->rect().size() / pixelsPerUnit());
  SetAllDirty();
}

float Image::preferredWidth() const {
  Sprite* shown = overrideSprite();
  if (!shown) return 0;
  // The multiplier counts only for the types drawn with borders: 64 pixels at ratio 1 and
  // multiplier 2 prefer 32 units.
  float ppu = pixelsPerUnit() * (type_ == Type::Sliced || type_ == Type::Tiled ? pixelsPerUnitMultiplier_ : 1);
  return shown->rect().width() / ppu;
}

float Image::preferredHeight() const {
  Sprite* shown = overrideSprite();
  if (!shown) return 0;
  float ppu = pixelsPerUnit() * (type_ == Type::Sliced || type_ == Type::Tiled ? pixelsPerUnitMultiplier_ : 1);
  return shown->rect().height() / ppu;
}

Rect Image::UvRect() const {
  Sprite* shown = overrideSprite();
  Texture2D* texture = shown ? shown->texture() : nullptr;
  // Without a usable texture the full 0 to 1 range is returned, which also avoids dividing by
  // zero.
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
  Rect t = shown->textureRect();
  auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {t.x() / w, t.y() / h, t.width() / w, t.height() / h};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  Rect r = GetPixelAdjustedRect();
  Rect uv = UvRect();
  // The builders below use the sprite without checking it, so this test must come before the
  // switch.
  if (!overrideSprite()) return Graphic::OnPopulateMesh(vh);
  switch (type_) {
    case Type::Simple:
      return PopulateSimple(vh, r, uv);
    case Type::Sliced:
    case Type::Tiled:
      return PopulateSliced(vh, r, uv);
    case Type::Filled:
      return PopulateFilled(vh, r, uv);
  }
}

void Image::PopulateSimple(VertexHelper& vh, Rect r, Rect uv) const {
  if (preserveAspect_) {
    Vector2 size = overrideSprite()->rect().size();
    if (size.x > 0 && size.y > 0 && r.width() > 0 && r.height() > 0) {
      // A 200 by 100 sprite in a 100 by 100 rect has aspect 2 against 1, so the height becomes 50.
      // The pivot splits the 50 left over: 0.5 puts 25 below and 25 above.
      float spriteAspect = size.x / size.y, rectAspect = r.width() / r.height();
      Vector2 pivot = rectTransform()->pivot();
      if (spriteAspect > rectAspect) {
        float height = r.width() / spriteAspect;
        r = Rect(r.xMin(), r.yMin() + (r.height() - height) * pivot.y, r.width(), height);
      } else {
        float width = r.height() * spriteAspect;
        r = Rect(r.xMin() + (r.width() - width) * pivot.x, r.yMin(), width, r.height());
      }
    }
  }
  vh.AddRectQuad(r, uv, Color32(color()));
}

void Image::PopulateSliced(VertexHelper& vh, Rect r, Rect uv) const {
  Sprite* shown = overrideSprite();
  Vector4 border = shown->border();  // left, bottom, right, top in sprite pixels
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  Vector2 spriteSize = shown->rect().size();
  // The border UVs divide by the sprite size, so an empty sprite is drawn as one plain quad.
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return vh.AddRectQuad(r, uv, Color32(color()));
  float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
  // Borders larger than the rect shrink in proportion.
  float fx = left + right > r.width() && left + right > 0 ? r.width() / (left + right) : 1;
  // Borders of 20 and 20 in a rect 30 high give 0.75, so they shrink to 15 each and meet without
  // crossing.
  float fy = bottom + top > r.height() && bottom + top > 0 ? r.height() / (bottom + top) : 1;
  float xs[4] = {r.xMin(), r.xMin() + left * fx, r.xMax() - right * fx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bottom * fy, r.yMax() - top * fy, r.yMax()};
  // UV cuts use the unshrunk border in pixels, so a shrunken border squeezes its art instead of
  // cropping it.
  float us[4] = {uv.xMin(), uv.xMin() + uv.width() * border.x / spriteSize.x,
                 uv.xMax() - uv.width() * border.z / spriteSize.x, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + uv.height() * border.y / spriteSize.y,
                 uv.yMax() - uv.height() * border.w / spriteSize.y, uv.yMax()};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      // Skips cells without area; a sprite with no borders thus yields only the centre quad.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      vh.AddRectQuad(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
              Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), Color32(color()));
    }
}

void Image::PopulateFilled(VertexHelper& vh, Rect r, Rect uv) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) return PopulateRadial(vh, r, uv);
  bool horizontal = fillMethod_ == FillMethod::Horizontal;
  bool fromFar = fillOrigin_ == 1;
  // An amount of 0.25 covers 0 to 0.25 from the near edge, or 0.75 to 1 from the far one.
  float lo = fromFar ? 1 - fillAmount_ : 0, hi = fromFar ? 1 : fillAmount_;
  Rect pos = horizontal ? Rect::MinMaxRect(r.xMin() + r.width() * lo, r.yMin(), r.xMin() + r.width() * hi, r.yMax())
                        : Rect::MinMaxRect(r.xMin(), r.yMin() + r.height() * lo, r.xMax(), r.yMin() + r.height() * hi);
  // The UVs are cut by the same fractions, so the sprite is revealed rather than squeezed.
  Rect tex = horizontal
                 ? Rect::MinMaxRect(uv.xMin() + uv.width() * lo, uv.yMin(), uv.xMin() + uv.width() * hi, uv.yMax())
                 : Rect::MinMaxRect(uv.xMin(), uv.yMin() + uv.height() * lo, uv.xMax(), uv.yMin() + uv.height() * hi);
  vh.AddRectQuad(pos, tex, Color32(color()));
}

void Image::PopulateRadial(VertexHelper& vh, Rect r, Rect uv) const {
  // A fan around the centre (Radial360), an edge's midpoint (Radial180) or a corner (Radial90), from
  // the origin's direction, turning clockwise or not. The rect's corners inside the sweep are fan
  // points too, so the filled part follows the rect's outline exactly.
  float span = fillMethod_ == FillMethod::Radial360 ? 360.0f : fillMethod_ == FillMethod::Radial180 ? 180.0f : 90.0f;
  // The second modulo handles negative origins: -1 becomes 3.
  int32_t origin = ((fillOrigin_ % 4) + 4) % 4;
  const float towardEdge[4] = {270, 180, 90, 0};  // bottom, left, top, right
  float start = towardEdge[origin];
  Vector2 pivot(0.5f, 0.5f);
  if (fillMethod_ == FillMethod::Radial180) {
    const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    pivot = edges[origin];
    // From the bottom edge, clockwise runs from 180 down to 0 and counter-clockwise from 360 up to
    // 540; both cover the half turn inside the rect.
    start = towardEdge[(origin + 1) % 4] + (fillClockwise_ ? 0.0f : 180.0f);
  } else if (fillMethod_ == FillMethod::Radial90) {
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    pivot = corners[origin];
    // From the bottom-left corner, clockwise runs from 90 to 0 and counter-clockwise from 0 to 90.
    start = 90.0f * static_cast<float>((4 - origin) % 4) + (fillClockwise_ ? 90.0f : 0.0f);
  }
  float direction = fillClockwise_ ? -1.0f : 1.0f;
  float sweep = span * fillAmount_;
  Vector2 centre(r.xMin() + r.width() * pivot.x, r.yMin() + r.height() * pivot.y);

  std::vector<std::pair<float, Vector2>> fan;  // (degrees into the sweep, point on the outline)
  auto segments = std::max(1, static_cast<int32_t>(std::ceil(kRadialSegments * sweep / 360.0f)));
  for (int32_t i = 0; i <= segments; ++i) {
    float into = sweep * static_cast<float>(i) / static_cast<float>(segments);
    fan.emplace_back(into, ExitPoint(r, centre, start + direction * into));
  }
  for (Vector2 corner : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
    Vector2 d = corner - centre;
    // In Radial90 the pivot is itself a corner and has no direction from the centre.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Adding 720 keeps the fmod input from going negative. Clockwise from 270, the bottom-left
    // corner of a square at -135 gives 405 + 720, which wraps to 45 degrees into the sweep.
    float into = std::fmod((angle - start) * direction + 720.0f, 360.0f);
    if (into > 0 && into < sweep) fan.emplace_back(into, corner);
  }
  // Corners were appended after the rays, and the triangles join neighbouring entries, so the
  // order must follow the sweep.
  std::sort(fan.begin(), fan.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  Color32 c = Color32(color());
  auto uvOf = [&](Vector2 p) {
    Vector2 t = Rect::PointToNormalized(r, p);
    return Vector2(uv.xMin() + uv.width() * t.x, uv.yMin() + uv.height() * t.y);
  };
  // Indices are relative to the vertices already in the helper. The centre takes first and fan
  // point i takes first + i + 1.
  int32_t first = vh.currentVertCount();
  vh.AddVert(Vector3(centre), c, uvOf(centre));
  for (size_t i = 0; i < fan.size(); ++i) {
    Vector2 p = fan[i].second;
    vh.AddVert(Vector3(p), c, uvOf(p));
    if (i > 0) vh.AddTriangle(first, first + static_cast<int32_t>(i), first + static_cast<int32_t>(i) + 1);
  }
}

// The override sprite is not among the visited fields.
void Image::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v("m_Sprite", sprite_);
  v("m_Type", type_);
  v("m_PreserveAspect", preserveAspect_);
  v("m_FillMethod", fillMethod_);
  v("m_FillAmount", fillAmount_);
  v("m_FillClockwise", fillClockwise_);
  v("m_FillOrigin", fillOrigin_);
  v("m_PixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
}

}  // namespace Engine
