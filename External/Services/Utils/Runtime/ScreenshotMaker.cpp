/*
 * Takes pictures of single items with one private camera that stays disabled between shots. Each
 * public method gets the item's bounds, fits item and view to each other, calls Render and then
 * undoes its changes. The teleport way alters the item and leaves the camera in place, with
 * ItemPlacement holding what must come back; the other way alters the camera's position and size
 * and leaves the item alone.
 */
#include "External/Services/Utils/Runtime/ScreenshotMaker.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Quillon::Services::Utils {

using Engine::Vector3;
using Quillon::Services::Functional::Either;

namespace {

constexpr const char* kNoRenderers = "NO RENDERERS";

// The combined bounds of the mesh and sprite renderers on the item and its descendants.
std::optional<Engine::Bounds> ItemBounds(const Engine::GameObject& item, bool includeInactive) {
  // Starts empty so that the first renderer sets the box; growing a default box would pull the
  // world origin into the result.
  std::optional<Engine::Bounds> combined;
  for (Engine::Renderer* renderer : item.GetComponentsInChildren<Engine::Renderer>(includeInactive)) {
    if (!dynamic_cast<Engine::MeshRenderer*>(renderer) && !dynamic_cast<Engine::SpriteRenderer*>(renderer)) continue;
    if (combined)
      combined->Encapsulate(renderer->bounds());
    else
      combined = renderer->bounds();
  }
  return combined;
}

void LogNoRenderers(const Engine::Handle<Engine::GameObject>& item) {
  Log::Error("No renderers found on " + item->name() + "!", item);
}

// Puts the previously active texture back, so that a picture doesn't redirect the caller's later
// drawing.
void ClearTexture(Engine::RenderTexture* renderTexture) {
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  Engine::RenderTexture::set_active(renderTexture);
  Engine::GL::Clear(true, true, Engine::Color(0, 0, 0, 0));
  Engine::RenderTexture::set_active(previous);
}

// Where the item stood: restored after a teleport picture.
struct ItemPlacement {
  Engine::Transform* parent;
  Vector3 position;
  Vector3 localScale;

  explicit ItemPlacement(const Engine::Transform& item)
      : parent(item.parent()), position(item.position()), localScale(item.localScale()) {}

  // The world position is set while the item has no parent, and reparenting keeps it. The local
  // scale comes last because SetParent with true recomputes it to preserve the scale used for the
  // picture.
  void Restore(Engine::Transform& item) const {
    item.set_position(position);
    item.SetParent(parent, true);
    item.set_localScale(localScale);
  }
};

}  // namespace

ScreenshotMaker::ScreenshotMaker() {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("ScreenshotCamera");
  cameraObject->transform()->set_position({10000, 10000, 10000});
  Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->set_orthographic(true);
  // Half the height of the view, which is therefore 0.5 units tall.
  camera->set_orthographicSize(0.25f);
  camera->set_depth(20);
  camera->set_nearClipPlane(0.3f);
  camera->set_farClipPlane(1000);
  camera->set_enabled(false);
  camera->set_clearFlags(Engine::CameraClearFlags::SolidColor);
  camera->set_backgroundColor(Engine::Color(0.18f, 0.52f, 1, 0));
  screenshotCamera = camera;
}

void ScreenshotMaker::Render(Engine::RenderTexture* renderTexture) {
  ClearTexture(renderTexture);
  Engine::Camera& camera = *screenshotCamera;
  camera.set_enabled(true);
  camera.set_targetTexture(renderTexture);
  camera.Render();
  // Detached again so that the camera doesn't keep pointing at a texture that its owner may reuse
  // or destroy.
  camera.set_targetTexture(nullptr);
  camera.set_enabled(false);
}

Either<std::string, ScreenshotMaker::ScreenshotResult> ScreenshotMaker::TakeScreenShotByTeleportingItem(
    const Engine::Handle<Engine::GameObject>& item, Engine::RenderTexture* renderTexture, bool includeInactiveRenderers,
    std::optional<Engine::Bounds> bounds) {
  using Result = Either<std::string, ScreenshotResult>;
  Engine::Transform& itemTransform = *item->transform();
  const Engine::Transform& cameraTransform = *screenshotCamera->transform();
  const ItemPlacement placement(itemTransform);
  itemTransform.SetParent(nullptr, true);
  itemTransform.set_position(TELEPORT_POSITION);

  if (bounds) {
    // Shifts the given bounds by the offset from the item's old position to the camera. For an
    // item at x = 5 with bounds centred at x = 6, the centre ends 1 unit to the right of the
    // camera, as it would when measured after the teleport.
    bounds->set_center(bounds->center() + (cameraTransform.position() - placement.position));
  } else {
    bounds = ItemBounds(*item, includeInactiveRenderers);
    if (!bounds) {
      LogNoRenderers(item);
      placement.Restore(itemTransform);
      return Result::Left(kNoRenderers);
    }
  }

  const Vector3 size = bounds->size();
  // The view is 2 × 0.25 = 0.5 units, so an item of 2 by 1 gets 0.5 / 2 = 0.25, and an extra of
  // 0.5 lowers that to 0.2.
  const float scale = 2 * screenshotCamera->orthographicSize() / (addToScaleExtra + std::max(size.x, size.y));
  itemTransform.set_localScale({scale, scale, scale});
  // Scaling shrinks the centre's distance from the pivot too, so the pivot moves back by offset ×
  // scale: for a centre 1 unit to the right and scale 0.25, it goes 0.25 to the left.
  Vector3 centre = cameraTransform.InverseTransformPoint(bounds->center());
  centre.z = 0;
  Vector3 target = cameraTransform.TransformPoint(-centre * scale);
  target.z = TELEPORT_POSITION.z;
  itemTransform.set_position(target);

  Render(renderTexture);

  placement.Restore(itemTransform);
  // The bounds are a copy from before the scaling, so restoring the item has not changed them.
  const Vector3 cameraPosition = cameraTransform.position();
  const Engine::Vector2 offset(bounds->center().x - cameraPosition.x, bounds->center().y - cameraPosition.y);
  return Result::Right(ScreenshotResult{renderTexture, scale, offset});
}

Either<std::string, Engine::Handle<Engine::RenderTexture>> ScreenshotMaker::TakeScreenShotByMovingCamera(
    const Engine::Handle<Engine::GameObject>& item, Engine::RenderTexture* renderTexture,
    bool includeInactiveRenderers) {
  using Result = Either<std::string, Engine::Handle<Engine::RenderTexture>>;
  Engine::Camera& camera = *screenshotCamera;
  Engine::Transform& cameraTransform = *camera.transform();
  const Vector3 rememberedPosition = cameraTransform.position();
  const float rememberedSize = camera.orthographicSize();

  const std::optional<Engine::Bounds> bounds = ItemBounds(*item, includeInactiveRenderers);
  if (!bounds) {
    LogNoRenderers(item);
    return Result::Left(kNoRenderers);
  }
  const Vector3 size = bounds->size();
  // Half the larger side plus a tenth: 2 by 1 gives 1.1, a view 2.2 units tall.
  camera.set_orthographicSize(std::max(size.x, size.y) * 0.5f * 1.1f);
  const Engine::Transform& itemTransform = *item->transform();
  Vector3 centre = itemTransform.InverseTransformPoint(bounds->center());
  centre.z = 0;
  // The camera looks at the bounds' centre, so the item fills the middle of the picture.
  Vector3 target = itemTransform.TransformPoint(centre);
  target.z = itemTransform.position().z - 100;
  cameraTransform.set_position(target);

  Render(renderTexture);

  cameraTransform.set_position(rememberedPosition);
  camera.set_orthographicSize(rememberedSize);
  return Result::Right(Engine::Handle<Engine::RenderTexture>(renderTexture));
}

}  // namespace Quillon::Services::Utils
