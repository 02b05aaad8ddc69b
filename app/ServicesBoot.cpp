#include "app/ServicesBoot.hpp"

#include <memory>

#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/DemoComponents.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "support/Delegate.hpp"

namespace PlayHouse {

void SetUpServicesBoot(Engine::World& world) {
  RegisterEverything(world);
  Engine::RegisterDemoComponents(world.registry());
  RegisterServices(world);
  // The boot scene stays loaded beside the scenes that follow; a Single load after it would unload it.
  auto requested = std::make_shared<bool>(false);
  Engine::SceneManager::sceneLoaded().Add(
      Support::Delegate<void(const Engine::Scene&, Engine::LoadSceneMode)>([requested](const Engine::Scene&, Engine::LoadSceneMode) {
        if (*requested) return;
        *requested = true;
        Engine::SceneManager::LoadSceneAsync("Boot", Engine::LoadSceneMode::Additive);
      }));
}

}  // namespace PlayHouse
