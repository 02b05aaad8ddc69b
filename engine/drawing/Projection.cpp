#include "engine/drawing/Projection.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Vector4.hpp"

namespace Engine::Render {

Projection::Projection(const Camera& camera)
    : identity_(false),
      orthographic_(camera.orthographic()),
      worldToClip_(camera.projectionMatrix() * camera.worldToCameraMatrix()),
      position_(camera.transform()->position()),
      forward_(camera.transform()->forward()),
      viewport_(camera.pixelRect()),
      halfHeightAtUnit_(Mathf::Tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad)),
      orthographicSize_(camera.orthographicSize()) {}

bool Projection::ToPixels(Vector3 world, Vector2& pixels) const {
  if (identity_) {
    pixels = Vector2(world.x, world.y);
    return true;
  }
  Vector4 clip = worldToClip_ * Vector4(world.x, world.y, world.z, 1);
  if (!(clip.w > 1e-6f)) return false;
  float x = clip.x / clip.w, y = clip.y / clip.w;
  pixels =
      Vector2(viewport_.x() + (x + 1) * 0.5f * viewport_.width(), viewport_.y() + (y + 1) * 0.5f * viewport_.height());
  return true;
}

float Projection::Depth(Vector3 world) const { return identity_ ? 0 : Vector3::Dot(world - position_, forward_); }

float Projection::PixelsPerUnitAt(float depth) const {
  if (identity_) return 1;
  float halfHeight = orthographic_ ? orthographicSize_ : depth * halfHeightAtUnit_;
  return halfHeight > 0 ? viewport_.height() / (2 * halfHeight) : 0;
}

}  // namespace Engine::Render
