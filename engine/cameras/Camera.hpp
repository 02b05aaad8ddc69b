#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Matrix4x4.hpp"
#include "engine/maths/Ray.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/cameras/CameraClearFlags.hpp"
#include "engine/render/RenderTexture.hpp"

namespace Engine {

// A view of the world onto the screen or a render texture. The camera looks along its transform's
// forward; scale does not affect it. Screen points are in pixels of the target (the screen, or the
// target texture), origin at the bottom left, with z the distance along the forward; viewport points
// are normalised over the camera's rect. Orthographic cameras see orthographicSize world units above
// and below the centre; perspective ones fieldOfView degrees vertically. Each frame, after the UI
// layout, every enabled camera with a target texture renders into it (Render); a disabled camera
// renders only when asked.
class Camera : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Camera";

  // The first enabled camera tagged "MainCamera" on an active object, by instance id; null when none.
  static Camera* main();
  // The enabled cameras on active objects, by depth then instance id.
  static std::vector<Camera*> allCameras();
  // The same into `cameras`, emptied first: no allocation once it has the room.
  static void allCameras(std::vector<Camera*>& cameras);
  static int32_t allCamerasCount();

  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool value) { orthographic_ = value; }
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size) { orthographicSize_ = size; }
  // Vertical, in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void set_nearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void set_farClipPlane(float distance) { farClipPlane_ = distance; }
  // Draw order among cameras: lower first.
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }
  // The normalised part of the target drawn into.
  Rect rect() const { return rect_; }
  void set_rect(Rect rect) { rect_ = rect; }
  // rect in target pixels.
  Rect pixelRect() const;
  void set_pixelRect(Rect pixels);
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;
  // Width over height of pixelRect, unless set.
  float aspect() const;
  void set_aspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void set_clearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void set_backgroundColor(Color color) { backgroundColor_ = color; }
  // The layers drawn, as a bit mask; all by default.
  int32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(int32_t mask) { cullingMask_ = mask; }
  // Null draws to the screen.
  RenderTexture* targetTexture() const { return targetTexture_.get(); }
  void set_targetTexture(RenderTexture* texture) { targetTexture_ = texture; }

  // World to camera space, which looks along -z.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Orthographic: from the near plane along the forward; perspective: from the near plane away from
  // the camera's position.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Draws the view into the target texture, through the draw function of the current World; without
  // one it only fills the target with the background colour (for clear flags Skybox and SolidColor).
  void Render();
  // Render as the end of a frame does it: the drawing function may leave the picture owed to the
  // target (RenderTexture::Owe), drawn when its pixels are first used.
  void RenderAtFrameEnd() { Render(true); }
  // What Render draws with in the current World (the drawing module installs it); empty: none.
  // atFrameEnd: it may owe the picture instead of drawing it now.
  using DrawFunction = std::function<void(Camera& camera, bool atFrameEnd)>;
  static void SetDrawFunction(DrawFunction draw);
  // How many times Render ran.
  int32_t renderCount() const { return renderCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  void Render(bool atFrameEnd);
  // Width and height of the target in pixels.
  Vector2 TargetSize() const;
  // Half the view's height and width at a distance along the forward.
  Vector2 HalfExtentsAt(float distance) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000;
  float depth_ = 0;
  Rect rect_{0, 0, 1, 1};
  float aspectOverride_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0};
  int32_t cullingMask_ = -1;
  Handle<RenderTexture> targetTexture_;
  int32_t renderCount_ = 0;
};

}  // namespace Engine
