#pragma once
#include "engine/maths/Bounds.hpp"
#include "engine/maths/Matrix4x4.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class Camera;
}

namespace Engine::Render {

// Maps world points to target pixels: through a camera's view and projection onto its viewport, or
// as they are (overlay canvases, whose world units are screen pixels).
class Projection {
 public:
  // World units are pixels.
  Projection() = default;
  explicit Projection(const Camera& camera);

  // False for a point on or behind the camera's plane (perspective only).
  bool ToPixels(Vector3 world, Vector2& pixels) const;
  // Distance along the camera's forward (0 without a camera).
  float Depth(Vector3 world) const;
  // Target pixels per world unit across the view at a depth.
  float PixelsPerUnitAt(float depth) const;
  // Whether everything inside the world box surely maps beyond one edge of the viewport (by more
  // than a pixel, so rounding cannot bring it back): only an affine (orthographic) view answers
  // true; false for NaN.
  bool BoxBeyondView(const Bounds& box) const;
  // A camera's view that maps the world affinely (orthographic): every clip w is 1.
  bool affine() const { return affine_; }

 private:
  bool identity_ = true;
  bool orthographic_ = true;
  bool affine_ = false;  // a camera's view whose clip w is 1 everywhere
  Matrix4x4 worldToClip_;
  Vector3 position_;
  Vector3 forward_;
  Rect viewport_;
  float halfHeightAtUnit_ = 1;  // perspective: half the view's height one unit in front
  float orthographicSize_ = 1;
};

}  // namespace Engine::Render
