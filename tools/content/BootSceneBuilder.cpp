#include "tools/content/BootSceneBuilder.hpp"

#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/LevelLoader.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace BootSceneBuilder {

namespace {

// The UI's layer: the UI camera sees only it, so that points in the game's scenes resolve through
// the game's cameras.
constexpr int32_t kUiLayer = 5;

// The UI camera, drawn over the scenes' cameras without clearing them.
Engine::Camera* UiCamera(Workbench& bench, Engine::Transform* parent) {
  Engine::GameObject* object = bench.Object("UICamera", parent);
  object->set_layer(kUiLayer);
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->set_orthographic(true);
  camera->set_depth(10);
  camera->set_clearFlags(Engine::CameraClearFlags::Depth);
  camera->set_cullingMask(1 << kUiLayer);
  return camera;
}

// The canvas seen through the UI camera, for the popups that ask for it.
Engine::Transform* CameraSpace(Workbench& bench, Engine::Transform* parent, Engine::Camera* uiCamera) {
  Engine::GameObject* object = bench.Object("CameraSpace", parent);
  object->set_layer(kUiLayer);
  auto* rect = object->AddComponent<Engine::RectTransform>();
  auto* canvas = object->AddComponent<Engine::Canvas>();
  canvas->set_renderMode(Engine::RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(uiCamera);
  canvas->set_planeDistance(10);
  return rect;
}

}  // namespace

void Build(ContentSet& set) {
  Workbench bench;
  Engine::GameObject* root = bench.Object("Services");
  auto* services = root->AddComponent<Services>();
  Engine::Transform* parent = root->transform();
  services->m_GuiParent = bench.Object("GUI", parent)->AddComponent<Engine::RectTransform>();
  services->m_SystemParent = bench.Object("System", parent)->transform();
  Engine::Camera* uiCamera = UiCamera(bench, parent);
  services->_uiCamera = uiCamera;
  services->uiCameraSpaceParent = CameraSpace(bench, parent, uiCamera);
  services->_mainScreenTopLeftEdge =
      bench.Object("MainScreenTopLeftEdge", parent)->AddComponent<Engine::RectTransform>();
  Engine::GameObject* loader = bench.Object("LevelLoader");
  loader->AddComponent<LevelLoader>();
  // The app's one event system: the boot scene stays loaded beside every other scene.
  Engine::GameObject* events = bench.Object("EventSystem");
  events->AddComponent<Engine::EventSystem>();
  set.Add("Scenes/Boot.scene.json", Workbench::SceneText({root, loader, events}));
}

}  // namespace BootSceneBuilder
