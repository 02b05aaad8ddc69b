/*
 * Fits a root canvas's rect to the screen or to its camera's view, and answers the questions that
 * depend on a canvas's place in the tree. Setters that affect the fit store their value and call
 * UpdateRect at once; enabled canvases also register with CanvasUpdate, whose step calls it again.
 * Effective mode, event camera and scale factor are read from the root canvas, so a nested
 * canvas's own values for them have no effect there.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/CanvasUpdate.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void Canvas::set_renderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateRect();
}

void Canvas::set_worldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateRect();
}

void Canvas::set_planeDistance(float distance) {
  planeDistance_ = distance;
  UpdateRect();
}

int32_t Canvas::sortingOrder() const {
  if (isRootCanvas() || overrideSorting_) return sortingOrder_;
  return rootCanvas()->sortingOrder();
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  return scaleFactor_;
}

void Canvas::set_scaleFactor(float factor) {
  // Written as a negation so that NaN is refused along with zero and negative factors; UpdateRect
  // divides by this value.
  if (!(factor > 0)) return;
  scaleFactor_ = factor;
  UpdateRect();
}

bool Canvas::isRootCanvas() const {
  Transform* parent = transform()->parent();
  return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on to the top instead of stopping at the first canvas, so the outermost one
  // wins; with no canvas above, the result is this one.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
  return const_cast<Canvas*>(root);
}

RenderMode Canvas::effectiveMode() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_) return RenderMode::ScreenSpaceOverlay;
  return root->renderMode_;
}

Camera* Canvas::eventCamera() const {
  // A world-space canvas returns its camera too, which may be null.
  return effectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : rootCanvas()->worldCamera_.get();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRect() {
  RectTransform* rect = rectTransform();
  if (!rect || !isRootCanvas() || effectiveMode() == RenderMode::WorldSpace) return;
  World& world = World::current();
  Vector2 screen(static_cast<float>(world.screenWidth()), static_cast<float>(world.screenHeight()));
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    float factor = scaler->ScaleFor(screen);
    // An unusable factor (zero, negative or NaN) leaves the last good one in place. A usable one
    // overwrites whatever set_scaleFactor stored, so a set factor lasts only while no enabled
    // scaler is present.
    if (factor > 0) scaleFactor_ = factor;
    referencePixelsPerUnit_ = scaler->referencePixelsPerUnit;
  }
  Camera* camera = eventCamera();
  Rect pixels = camera ? camera->pixelRect() : Rect(Vector2::zero, screen);
  // With both anchors at the same point, sizeDelta is the whole size of the rect and not an offset
  // from its parent's.
  rect->set_anchorMin(Vector2::zero);
  rect->set_anchorMax(Vector2::zero);
  rect->set_pivot({0.5f, 0.5f});
  // At factor 2 a 1920 x 1080 screen gives a rect of 960 x 540 units, which the scale of 2 below
  // brings back to 1920 x 1080.
  rect->set_sizeDelta(pixels.size() / scaleFactor_);
  if (!camera) {
    rect->set_localScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rect->set_rotation(Quaternion::identity);
    rect->set_position({pixels.center().x, pixels.center().y, 0});
    return;
  }
  // World height of the view at the plane: a 60 degree field of view at distance 100 sees 2 * 100
  // * tan(30°), about 115.5 units.
  float viewHeight = camera->orthographic()
                         ? 2 * camera->orthographicSize()
                         : 2 * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
  // The rect is pixels / scaleFactor_ units tall, so this scale makes it viewHeight tall: 115.5 *
  // 1 / 1080 is about 0.107. A camera without pixels would divide by zero, hence the 1.
  float scale = pixels.height() > 0 ? viewHeight * scaleFactor_ / pixels.height() : 1;
  rect->set_localScale({scale, scale, scale});
  rect->set_rotation(camera->transform()->rotation());
  rect->set_position(camera->transform()->position() + camera->transform()->forward() * planeDistance_);
}

void Canvas::ForceUpdateCanvases() { CanvasUpdate::Current().Run(); }

void Canvas::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  CanvasUpdate::Current().Add(*this);
  UpdateRect();
}

void Canvas::OnDisable() { CanvasUpdate::Current().Remove(*this); }

void Canvas::VisitFields(FieldVisitor& v) {
  v("m_RenderMode", renderMode_);
  v("m_Camera", worldCamera_);
  v("m_PlaneDistance", planeDistance_);
  v("m_SortingOrder", sortingOrder_);
  v("m_OverrideSorting", overrideSorting_);
  v("m_ScaleFactor", scaleFactor_);
  v("m_ReferencePixelsPerUnit", referencePixelsPerUnit_);
  v("m_PixelPerfect", pixelPerfect_);
}

}  // namespace Engine
