/*
 * Builds sprites over an optional texture and works out their local bounds. Create runs its checks
 * first and turns a failure into a console error, so the constructor's throws are met by direct
 * construction; on success the asset store adopts the sprite and the caller gets a plain pointer.
 */
#include "engine/render/Sprite.hpp"

#include <memory>

#include "engine/console/Console.hpp"
#include "engine/core/Errors.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

// Empty when the sprite can be made.
std::string Problem(const Texture2D* texture, Rect rect, float pixelsPerUnit) {
  // Written as a negation so that NaN fails too; a plain <= 0 test would let it through.
  if (!(pixelsPerUnit > 0)) return Support::Format("pixels per unit must be positive, not {0}", pixelsPerUnit);
  if (!(rect.width() >= 0 && rect.height() >= 0)) return "the rect " + rect.ToString() + " has a negative size";
  if (texture && !Sprite::Inside(rect, texture->width(), texture->height()))
    return Support::Format("the rect {0} lies outside the {1} x {2} texture '{3}'", rect.ToString(), texture->width(),
                           texture->height(), texture->name());
  return {};
}

}  // namespace

// The normalised pivot is stored in pixels: (0.5, 0) on a 64 x 32 rect becomes (32, 0).
Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(texture),
      rect_(rect),
      pivot_(pivot.x * rect.width(), pivot.y * rect.height()),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
  if (!(pixelsPerUnit > 0)) throw ArgumentError("A sprite's pixels per unit must be positive.", "pixelsPerUnit");
  if (!(rect.width() >= 0 && rect.height() >= 0)) throw ArgumentError("A sprite's rect cannot have a negative size.", "rect");
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  if (std::string problem = Problem(texture, rect, pixelsPerUnit); !problem.empty()) {
    Console::Error("Could not create a sprite: " + problem + ".");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
  AssetStore::current().Adopt(sprite);
  return sprite.get();
}

bool Sprite::Inside(const Rect& rect, int32_t width, int32_t height) {
  return rect.x() >= 0 && rect.y() >= 0 && rect.xMax() <= static_cast<float>(width) &&
         rect.yMax() <= static_cast<float>(height);
}

Bounds Sprite::bounds() const {
  Vector2 size = rect_.size() / pixelsPerUnit_;
  // The rect's middle as seen from the pivot: a 100 x 50 rect with pivot (0, 0) at 100 pixels per
  // unit has centre (0.5, 0.25).
  Vector2 center = (rect_.size() * 0.5f - pivot_) / pixelsPerUnit_;
  return Bounds(Vector3(center.x, center.y, 0), Vector3(size.x, size.y, 0));
}

const Support::Type& Sprite::GetType() const { return Support::TypeOf<Sprite>(); }

}  // namespace Engine
