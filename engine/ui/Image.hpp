#pragma once
#include <cstdint>

#include "engine/core/Handle.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace Engine {

class Sprite;

// A graphic showing a sprite: simple (the whole sprite over the rect, optionally keeping its aspect),
// sliced (the sprite's borders kept at their size, the centre stretched), tiled (drawn like sliced) or
// filled (a part of it: horizontally or vertically from an origin edge, or radially around the
// centre). Its preferred size is the sprite's size in canvas units.
class Image : public Graphic, public ILayoutElement {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Image";

  enum class Type : int32_t { Simple, Sliced, Tiled, Filled };
  enum class FillMethod : int32_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* sprite);
  // Shown instead of sprite while set.
  Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }
  void set_overrideSprite(Sprite* sprite);
  Type type() const { return type_; }
  void set_type(Type type);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void set_fillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod method);
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the start edge, 0 bottom onwards.
  int32_t fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int32_t origin);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool value);
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool value);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void set_pixelsPerUnitMultiplier(float value);
  // The sprite's pixels per canvas unit: its pixelsPerUnit over the canvas's reference.
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite's size (anchors collapse to their min corner's value).
  void SetNativeSize();

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void Changed();
  void PopulateSimple(VertexHelper& vh, Rect r, Rect uv) const;
  void PopulateSliced(VertexHelper& vh, Rect r, Rect uv) const;
  void PopulateFilled(VertexHelper& vh, Rect r, Rect uv) const;
  void PopulateRadial(VertexHelper& vh, Rect r, Rect uv) const;
  Rect UvRect() const;

  Handle<Sprite> sprite_;
  Handle<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int32_t fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace Engine
