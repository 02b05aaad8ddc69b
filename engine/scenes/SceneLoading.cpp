/*
 * Passes the scene functions on to the current World's SceneLoader, so requests, events and the
 * delay belong to whichever loader is current at the call. The LoadScene forms drop the operation
 * that the async forms return.
 */
#include "engine/scenes/SceneLoading.hpp"

#include "engine/scenes/SceneLoader.hpp"

namespace Engine::SceneManager {

void LoadScene(std::string_view name, LoadSceneMode mode) { SceneLoader::current().Load(name, mode); }

void LoadScene(int32_t buildIndex, LoadSceneMode mode) { SceneLoader::current().Load(buildIndex, mode); }

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return SceneLoader::current().Load(name, mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int32_t buildIndex, LoadSceneMode mode) {
  return SceneLoader::current().Load(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene) { return SceneLoader::current().Unload(scene); }

// The name is looked up at the call, not when the unload integrates.
std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
  return SceneLoader::current().Unload(GetSceneByName(name));
}

Support::Event<const Scene&, LoadSceneMode>& sceneLoaded() { return SceneLoader::current().sceneLoaded; }

Support::Event<const Scene&>& sceneUnloaded() { return SceneLoader::current().sceneUnloaded; }

// Returned by reference, so a caller sets the delay by assigning to the call.
int32_t& SceneLoadDelayFrames() { return SceneLoader::current().delayFrames; }

}  // namespace Engine::SceneManager
