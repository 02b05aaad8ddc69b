#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scenes/AsyncOperation.hpp"
#include "engine/scenes/LoadSceneMode.hpp"
#include "support/Event.hpp"

// Loading scene files ("Scenes/<path>.scene.json" in the content) and unloading scenes. A scene is
// named by its path in the project's build list, by its name (the path's last segment), or by a
// path under Scenes/ that the list does not hold (build index -1).
//
// A load requested in frame N integrates at the begin of frame N + 1 (later while its activation is
// not allowed, or after SceneLoadDelayFrames more frames; it holds back the loads after it): the
// file is read and every object made with its fields, references are resolved, Awake and OnEnable
// run in file pre-order, then isDone turns true and sceneLoaded and completed fire; Start follows in
// that frame's start pass. Single also unloads every other loaded scene (not the persistent one)
// before the new one wakes, and makes the new one active. A missing or broken file is a console
// error: the operation completes with error() set and no scene.
//
// An unload integrates the same way: every root is destroyed through the sweep (OnDisable, then
// OnDestroy), the scene leaves the loaded list, sceneUnloaded fires, then the operation completes.
// The last loaded scene cannot be unloaded.
namespace Engine::SceneManager {

void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

Support::Event<const Scene&, LoadSceneMode>& sceneLoaded();
Support::Event<const Scene&>& sceneUnloaded();

// For tests: extra frames every later request waits before it integrates (0 by default).
int32_t& SceneLoadDelayFrames();

}  // namespace Engine::SceneManager
