#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteDrawMode.hpp"
#include "engine/render/SpriteMaskInteraction.hpp"

namespace Engine {

// Draws a sprite tinted by a colour. Its bounds come from the sprite's rect, pivot and pixels per
// unit (or, when sliced or tiled, from `size` around the pivot), flipped as drawn, through the
// object's world matrix.
class SpriteRenderer : public Renderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "SpriteRenderer";

  // Null when there is none (or it was destroyed).
  Sprite* sprite() const { return sprite_.get(); }
  // In Simple mode the size follows the new sprite.
  void set_sprite(Sprite* sprite);
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  // Mirrors the drawing (and the bounds) around the pivot.
  bool flipX() const { return flipX_; }
  void set_flipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void set_flipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void set_drawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // The drawn size in local units when sliced or tiled.
  Vector2 size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void set_maskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

  // In the object's local space; empty at the origin without a sprite.
  Bounds localBounds() const;
  Bounds bounds() const override;
  // A world box around what is drawn, as bounds() up to rounding (the local bounds' centre and
  // extents through the world matrix), kept while the transform's pose and everything the bounds
  // come from stay the same (the drawing culls by it every frame).
  const Bounds& keptBounds() const;

  void VisitFields(FieldVisitor& v) override;

 private:
  struct KeptBounds {
    uint64_t poseStamp = 0;  // 0: nothing kept
    int32_t spriteId = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size;
    Bounds bounds;
  };


  Handle<Sprite> sprite_;
  Color color_ = Color(1, 1, 1, 1);
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
  mutable KeptBounds kept_;
};

}  // namespace Engine
