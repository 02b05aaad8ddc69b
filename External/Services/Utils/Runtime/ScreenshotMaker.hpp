#pragma once
#include <optional>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/RenderTexture.hpp"

namespace Quillon::Services::Utils {

// Renders one scene object (with its children) into a render texture for item thumbnails, through a
// hidden orthographic camera of its own far away from the scene: either by teleporting the item in
// front of the camera, scaled to fill its 0.5-unit view, or by moving the camera in front of the item.
// Items are measured by their mesh and sprite renderers. Both operations render synchronously on the
// main thread and put everything back before they return; an item without such renderers logs "No
// renderers found on <name>!" and answers Left "NO RENDERERS". The camera object is never destroyed
// by the maker.
class ScreenshotMaker {
 public:
  // The value type of a teleport picture.
  struct ScreenshotResult {
    Engine::Handle<Engine::RenderTexture> renderTexture;
    // The uniform scale the item had during the render.
    float scaleUsed = 0;
    // The x and y of the bounds' centre minus those of the camera, in world units before scaling.
    Engine::Vector2 offsetUsed;
  };

  static constexpr Engine::Vector3 TELEPORT_POSITION{10000, 10000, 10050};

  // Creates the disabled camera on a new scene object "ScreenshotCamera" at (10000, 10000, 10000).
  ScreenshotMaker();

  Engine::Handle<Engine::Camera> screenshotCamera;
  // Added to the item's larger side when it is scaled to fit.
  float addToScaleExtra = 0;

  // Moves the item to TELEPORT_POSITION, scales it so that its larger side (plus addToScaleExtra)
  // fills the view, centres its bounds (the given ones, relative to the item's position, or its
  // renderers') on the camera and renders; then the item is back under its parent with its pose and
  // local scale. Throws MissingReferenceError for a missing item.
  Quillon::Services::Functional::Either<std::string, ScreenshotResult> TakeScreenShotByTeleportingItem(
      const Engine::Handle<Engine::GameObject>& item, Engine::RenderTexture* renderTexture,
      bool includeInactiveRenderers, std::optional<Engine::Bounds> bounds = std::nullopt);
  // Moves the camera 100 units in front of the item's bounds, sizes its view to them with a 10 %
  // margin and renders; then the camera is back. Throws MissingReferenceError for a missing item.
  Quillon::Services::Functional::Either<std::string, Engine::Handle<Engine::RenderTexture>>
  TakeScreenShotByMovingCamera(const Engine::Handle<Engine::GameObject>& item, Engine::RenderTexture* renderTexture,
                               bool includeInactiveRenderers);

 private:
  void Render(Engine::RenderTexture* renderTexture);
};

}  // namespace Quillon::Services::Utils
