#include "tools/content/BootSceneBuilder.hpp"

#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/LevelLoader.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace BootSceneBuilder {

void Build(ContentSet& set) {
  Workbench bench;
  Engine::GameObject* root = bench.Object("Services");
  auto* services = root->AddComponent<Services>();
  Engine::Transform* parent = root->transform();
  services->m_GuiParent = bench.Object("GUI", parent)->AddComponent<Engine::RectTransform>();
  services->m_SystemParent = bench.Object("System", parent)->transform();
  services->uiCameraSpaceParent = bench.Object("CameraSpace", parent)->transform();
  services->_mainScreenTopLeftEdge =
      bench.Object("MainScreenTopLeftEdge", parent)->AddComponent<Engine::RectTransform>();
  Engine::GameObject* loader = bench.Object("LevelLoader");
  loader->AddComponent<LevelLoader>();
  set.Add("Scenes/Boot.scene.json", Workbench::SceneText({root, loader}));
}

}  // namespace BootSceneBuilder
