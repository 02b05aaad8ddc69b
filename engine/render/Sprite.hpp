#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/render/Texture2D.hpp"

namespace Engine {

// A rectangle of a texture drawn as a picture: its rect in texture pixels, its pivot in pixels from
// the rect's bottom-left corner and how many pixels make one world unit. Content can exist before
// its art, so the texture may be absent. Compared by identity.
class Sprite final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Sprite";

  // `pivot` is normalised (0..1 over the rect). Throws ArgumentError when pixelsPerUnit is not
  // positive or the rect has a negative size; the rect is not checked against the texture.
  Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100, Vector4 border = {});
  // The same, owned by the World's assets. A console error and null when the rect lies outside the
  // texture, has a negative size, or pixelsPerUnit is not positive.
  static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                        Vector4 border = {});

  // Null when the sprite has no picture (or its texture was destroyed).
  Texture2D* texture() const { return texture_.get(); }
  Rect rect() const { return rect_; }
  // Where the sprite's pixels lie in the texture (the rect: sprites are not packed tightly).
  Rect textureRect() const { return rect_; }
  Vector2 textureRectOffset() const { return {}; }
  // In pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Left, bottom, right, top borders in pixels (for sliced drawing).
  Vector4 border() const { return border_; }
  // In the sprite's local space (world units, pivot at the origin), flat in z.
  Bounds bounds() const;

  // Whether the rect lies within a texture of this size (false for a rect with NaN values).
  static bool Inside(const Rect& rect, int32_t width, int32_t height);

  const Support::Type& GetType() const override;

 private:
  Handle<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace Engine
