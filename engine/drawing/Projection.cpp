/*
 * Projects world points to viewport pixels, measures depth and pixel scale, and rejects boxes that
 * fall outside the view. The constructor copies what it needs from the camera, so later camera
 * changes don't reach an existing object. Without a camera, points pass through unchanged and no
 * box is rejected.
 */
#include "engine/drawing/Projection.hpp"

#include <cmath>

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
      orthographicSize_(camera.orthographicSize()) {
  affine_ = worldToClip_.m30 == 0 && worldToClip_.m31 == 0 && worldToClip_.m32 == 0 && worldToClip_.m33 == 1;
}

bool Projection::ToPixels(Vector3 world, Vector2& pixels) const {
  if (identity_) {
    pixels = Vector2(world.x, world.y);
    return true;
  }
  Vector4 clip = worldToClip_ * Vector4(world.x, world.y, world.z, 1);
  // Negated so that a NaN w fails too; pixels is then left unwritten.
  if (!(clip.w > 1e-6f)) return false;
  float x = clip.x / clip.w, y = clip.y / clip.w;
  // Maps -1..1 onto the viewport: with x origin 100 and width 800, x = 0.5 gives 100 + 1.5 * 0.5 *
  // 800 = 700.
  pixels =
      Vector2(viewport_.x() + (x + 1) * 0.5f * viewport_.width(), viewport_.y() + (y + 1) * 0.5f * viewport_.height());
  return true;
}

float Projection::Depth(Vector3 world) const { return identity_ ? 0 : Vector3::Dot(world - position_, forward_); }

float Projection::PixelsPerUnitAt(float depth) const {
  if (identity_) return 1;
  float halfHeight = orthographic_ ? orthographicSize_ : depth * halfHeightAtUnit_;
  // A perspective depth of zero or less has no scale and gives 0, avoiding the division.
  return halfHeight > 0 ? viewport_.height() / (2 * halfHeight) : 0;
}

namespace {

// The interval a box's image spans along one pixel axis: a row of the clip matrix, scaled to pixels.
struct Span {
  float centre, half;
};

Span SpanOf(float r0, float r1, float r2, float r3, const Bounds& box, float origin, float scale) {
  Vector3 c = box.center(), e = box.extents();
  float centre = origin + (r0 * c.x + r1 * c.y + r2 * c.z + r3 + 1) * scale;
  // Absolute values reach the box's farthest corner whatever the signs of the row.
  float half = (std::abs(r0) * e.x + std::abs(r1) * e.y + std::abs(r2) * e.z) * std::abs(scale);
  return {centre, half};
}

bool Beyond(Span span, float min, float max) {
  // The slack grows with magnitude, as float error does: centre 5000 and half 1000 give 1.6
  // pixels.
  float margin = 1 + 1e-4f * (std::abs(span.centre) + span.half);
  return span.centre + span.half + margin <= min || span.centre - span.half - margin >= max;
}

}  // namespace

bool Projection::BoxBeyondView(const Bounds& box) const {
  // SpanOf never divides by w, so its intervals hold only where w is 1.
  if (!affine_) return false;
  const Matrix4x4& m = worldToClip_;
  Span x = SpanOf(m.m00, m.m01, m.m02, m.m03, box, viewport_.x(), 0.5f * viewport_.width());
  Span y = SpanOf(m.m10, m.m11, m.m12, m.m13, box, viewport_.y(), 0.5f * viewport_.height());
  return Beyond(x, viewport_.xMin(), viewport_.xMax()) || Beyond(y, viewport_.yMin(), viewport_.yMax());
}

}  // namespace Engine::Render
