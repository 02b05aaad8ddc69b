/*
 * Answers scene queries from the current World, looked up on each call, and wraps its SceneData in
 * weak Scene handles that keep no scene alive.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/World.hpp"

namespace Engine::SceneManager {

int32_t sceneCount() { return static_cast<int32_t>(World::current().loadedScenes().size()); }

Scene GetSceneAt(int32_t index) {
  const auto& scenes = World::current().loadedScenes();
  if (index < 0 || index >= static_cast<int32_t>(scenes.size())) throw OutOfRangeError("index");
  return Scene(scenes[static_cast<size_t>(index)]);
}

Scene GetSceneByName(std::string_view name) {
  for (const auto& scene : World::current().loadedScenes())
    if (scene->name == name) return Scene(scene);
  return {};
}

// The World gives a plain reference; weak_from_this turns it into a handle tied to the owning
// shared_ptr.
Scene GetActiveScene() { return Scene(World::current().activeScene().weak_from_this()); }

bool SetActiveScene(const Scene& scene) {
  auto data = scene.data();
  World& world = World::current();
  // The persistent scene is refused too. The null test comes first because the next one
  // dereferences data.
  if (!data || !data->loaded || data.get() == world.persistentSceneData().get()) return false;
  world.SetActiveScene(*data);
  return true;
}

Scene CreateScene(std::string name) { return Scene(World::current().CreateScene(std::move(name)).weak_from_this()); }

}  // namespace Engine::SceneManager
