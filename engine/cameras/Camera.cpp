/*
 * Converts points between world, viewport and screen space, and draws or fills a camera's target
 * texture. OnEnable and OnDisable keep a shared set of enabled cameras, which main and allCameras
 * query and RenderTargets walks at the layout frame point. The conversions rest on pixelRect for
 * the area in pixels and HalfExtentsAt for the view's size at a depth, so points and the
 * projection matrix follow the same aspect. World and screen points are converted by way of
 * viewport space.
 */
#include "engine/cameras/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Spares.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/EnabledComponents.hpp"

namespace Engine {

namespace {

using Cameras = EnabledComponents<Camera>;

PerEngine<Camera::DrawFunction> drawFunction;
PerEngine<SpareVectors<Camera*>> renderSnapshots;

// After the layout, each enabled camera with a target texture renders into it, in allCameras order.
void RenderTargets() {
  // Drawing may run code that changes the set of cameras, so the loop walks a snapshot and checks
  // each camera's target and pending destroy at its turn.
  auto cameras = renderSnapshots->Take();
  Camera::allCameras(cameras.items());
  for (Camera* camera : cameras.items())
    if (camera->targetTexture() && !camera->isPendingDestroy()) camera->RenderAtFrameEnd();
}

}  // namespace

Camera* Camera::main() {
  Camera* best = nullptr;
  Cameras::current().ForEachLive([&best](Camera* c) {
    if (c->CompareTag("MainCamera") && (!best || c->instanceId() < best->instanceId())) best = c;
  });
  return best;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  allCameras(cameras);
  return cameras;
}

void Camera::allCameras(std::vector<Camera*>& cameras) {
  Cameras::current().items(cameras);
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // The id breaks ties, because std::sort does not keep the order of cameras with equal depth.
    return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->instanceId() < b->instanceId();
  });
}

int32_t Camera::allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

void Camera::OnEnable() { Cameras::current().Add(this, FramePoint::Layout, RenderTargets); }

void Camera::OnDisable() { Cameras::current().Remove(this); }

Vector2 Camera::TargetSize() const {
  if (const RenderTexture* target = targetTexture_.get())
    return {static_cast<float>(target->width()), static_cast<float>(target->height())};
  return {static_cast<float>(world().screenWidth()), static_cast<float>(world().screenHeight())};
}

Rect Camera::pixelRect() const {
  Vector2 size = TargetSize();
  // The normalised rect is clipped to the target, as drawing is.
  float xMin = std::clamp(rect_.xMin(), 0.0f, 1.0f), xMax = std::clamp(rect_.xMax(), 0.0f, 1.0f);
  float yMin = std::clamp(rect_.yMin(), 0.0f, 1.0f), yMax = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  // A rect from x -0.25 to 0.5 on a target 800 pixels wide gives pixels 0 to 400.
  return Rect::MinMaxRect(xMin * size.x, yMin * size.y, xMax * size.x, yMax * size.y);
}

void Camera::set_pixelRect(Rect pixels) {
  Vector2 size = TargetSize();
  // Without an area there is nothing to divide by, so the previous rect stays.
  if (size.x <= 0 || size.y <= 0) return;
  // Stored as fractions, so the rect follows later changes of the target's size: 200 of 800 pixels
  // become 0.25.
  rect_ = Rect(pixels.x() / size.x, pixels.y() / size.y, pixels.width() / size.x, pixels.height() / size.y);
}

int32_t Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width()); }
int32_t Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height()); }

float Camera::aspect() const {
  // An override of 0 or below counts as none, which is what ResetAspect relies on.
  if (aspectOverride_ > 0) return aspectOverride_;
  Rect pixels = pixelRect();
  return pixels.height() > 0 ? pixels.width() / pixels.height() : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float distance) const {
  // Half the vertical angle spans half the height: 60 degrees at distance 10 gives 10 × tan(30°),
  // about 5.77. An orthographic view has the same size at every distance.
  float halfHeight = orthographic_ ? orthographicSize_ : distance * Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The transform's forward is +z while camera space looks along -z, hence the flip: a point 5
  // units ahead has camera z -5. The scale is fixed at one so that a scaled object does not
  // distort the view.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one) *
         Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic_) {
    Vector2 half = HalfExtentsAt(0);
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane_, farClipPlane_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // Undoes the camera's position and rotation, which leaves local.z as the distance along the
  // forward, negative behind the camera.
  Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  Vector2 half = HalfExtentsAt(local.z);
  // In perspective the extents are 0 in the camera's own plane, so such a point maps to the centre
  // instead of dividing by zero. Behind the camera they turn negative and mirror x and y, so
  // callers should check z first.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {(local.x / half.x + 1) * 0.5f, (local.y / half.y + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtentsAt(viewport.z);
  // Maps 0 to 1 onto -1 to 1, the reverse of WorldToViewportPoint: with a half height of 5, y 0.75
  // is 2.5 units up. In perspective, z 0 gives the camera's position whatever x and y are, so
  // screen points need a real depth.
  Vector3 local((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z);
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect pixels = pixelRect();
  return {pixels.x() + viewport.x * pixels.width(), pixels.y() + viewport.y * pixels.height(), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect pixels = pixelRect();
  // An empty rect has no inverse mapping; x and y become 0 and the depth is kept.
  if (pixels.width() <= 0 || pixels.height() <= 0) return {0, 0, screen.z};
  return {(screen.x - pixels.x()) / pixels.width(), (screen.y - pixels.y()) / pixels.height(), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  if (orthographic_) return Ray(origin, transform()->forward());
  // The direction runs from the camera's position through the near-plane point, so a near plane at
  // 0 would leave it with no length.
  return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::SetDrawFunction(DrawFunction draw) { drawFunction.Get() = std::move(draw); }

void Camera::Render() { Render(false); }

void Camera::Render(bool atFrameEnd) {
  // Counted before the early returns, so a call that draws nothing counts too.
  ++renderCount_;
  RenderTexture* target = targetTexture_.get();
  // An installed draw function replaces the fill below entirely, so clearing the target is left to
  // it.
  if (const DrawFunction& draw = drawFunction.Get(); draw && target) {
    draw(*this, atFrameEnd);
    return;
  }
  if (!target || (clearFlags_ != CameraClearFlags::Skybox && clearFlags_ != CameraClearFlags::SolidColor)) return;
  if (!target->IsCreated()) target->Create();
  Rect pixels = pixelRect();
  // Only the camera's own rect is filled, so cameras that share a target can each keep their part
  // of it.
  target->FillRect(Mathf::RoundToInt(pixels.x()), Mathf::RoundToInt(pixels.y()), pixelWidth(), pixelHeight(),
                   Color32(backgroundColor_));
}

// The aspect override and the render count are not visited, so a visitor neither sees nor sets
// them.
void Camera::VisitFields(FieldVisitor& v) {
  v.Field("m_Orthographic", orthographic_);
  v.Field("m_OrthographicSize", orthographicSize_);
  v.Field("m_FieldOfView", fieldOfView_);
  v.Field("m_NearClipPlane", nearClipPlane_);
  v.Field("m_FarClipPlane", farClipPlane_);
  v.Field("m_Depth", depth_);
  v.Field("m_NormalizedViewPortRect", rect_);
  v.Field("m_ClearFlags", clearFlags_);
  v.Field("m_BackGroundColor", backgroundColor_);
  v.Field("m_CullingMask", cullingMask_);
  v.Field("m_TargetTexture", targetTexture_);
}

}  // namespace Engine
