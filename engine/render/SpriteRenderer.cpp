/*
 * Works out where a sprite renderer draws. localBounds builds the box from the sprite or from
 * size_, bounds carries it into the world, and keptBounds does the same through a cache that
 * compares its inputs on each call, so the setters need not clear it.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void SpriteRenderer::set_sprite(Sprite* sprite) {
  sprite_ = sprite;
  if (sprite && drawMode_ == SpriteDrawMode::Simple) size_ = Vector2(sprite->bounds().size());
}

Bounds SpriteRenderer::localBounds() const {
  const Sprite* sprite = sprite_.get();
  if (!sprite) return {};
  Bounds local = sprite->bounds();
  if (drawMode_ != SpriteDrawMode::Simple) {
    Vector2 rectSize = sprite->rect().size();
    Vector2 pivot(rectSize.x > 0 ? sprite->pivot().x / rectSize.x : 0.5f,
                  rectSize.y > 0 ? sprite->pivot().y / rectSize.y : 0.5f);
    // A pivot of (0, 0.5) with size (4, 2) puts the centre at (2, 0).
    Vector2 center = (Vector2(0.5f, 0.5f) - pivot) * size_;
    local = Bounds(Vector3(center), Vector3(size_.x, size_.y, 0));
  }
  Vector3 center = local.center();
  // The pivot is the origin, so mirroring moves the centre and leaves the size alone.
  if (flipX_) center.x = -center.x;
  if (flipY_) center.y = -center.y;
  local.set_center(center);
  return local;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return Renderer::bounds();
  return ToWorld(localBounds());
}

const Bounds& SpriteRenderer::keptBounds() const {
  const Sprite* sprite = sprite_.get();
  uint64_t pose = transform()->poseStamp();
  int32_t spriteId = sprite ? sprite->instanceId() : 0;
  KeptBounds& k = kept_;
  // Anything new that localBounds depends on must join this comparison and KeptBounds, or an old
  // box is returned.
  if (k.poseStamp != pose || k.spriteId != spriteId || k.flipX != flipX_ || k.flipY != flipY_ ||
      k.drawMode != drawMode_ || k.size.x != size_.x || k.size.y != size_.y) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds local = sprite ? localBounds() : Bounds();
    Vector3 c = local.center(), e = local.extents();
    // Absolute matrix entries keep the box around the rotated one: a quarter turn about z takes
    // extents (2, 1, 0) to (1, 2, 0).
    Vector3 extents(std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                    std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                    std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z);
    k = {pose, spriteId, flipX_, flipY_, drawMode_, size_, Bounds(m.MultiplyPoint3x4(c), extents * 2.0f)};
  }
  return k.bounds;
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  v.Field("m_Sprite", sprite_);
  v.Field("m_Color", color_);
  v.Field("m_FlipX", flipX_);
  v.Field("m_FlipY", flipY_);
  v.Field("m_DrawMode", drawMode_);
  v.Field("m_Size", size_);
  v.Field("m_MaskInteraction", maskInteraction_);
}

}  // namespace Engine
