#include "app/ServicesBoot.hpp"

#include <memory>

#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "support/Delegate.hpp"

namespace PlayHouse {

void SetUpServicesBoot(Engine::World& world) {
  RegisterEverything(world);
  RegisterServices(world);
  // The content's first scene is normally the boot scene itself; another one gets it beside it. The
  // boot scene stays loaded beside the scenes that follow; a Single load after it would unload it.
  auto requested = std::make_shared<bool>(false);
  Engine::SceneManager::sceneLoaded().Add(Support::Delegate<void(const Engine::Scene&, Engine::LoadSceneMode)>(
      [requested](const Engine::Scene& scene, Engine::LoadSceneMode) {
        if (*requested) return;
        *requested = true;
        if (scene.name() != kBootScene)
          Engine::SceneManager::LoadSceneAsync(kBootScene, Engine::LoadSceneMode::Additive);
      }));
}

}  // namespace PlayHouse
