#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Scene.hpp"

// The current World's scenes. Loaded scenes are listed in load order, without the persistent scene;
// new objects go to the active scene.
namespace Engine::SceneManager {

int32_t sceneCount();
// Throws OutOfRangeError outside [0, sceneCount()).
Scene GetSceneAt(int32_t index);
// The first loaded scene of that name; an invalid Scene when there is none.
Scene GetSceneByName(std::string_view name);
Scene GetActiveScene();
// False (and no change) for an invalid or unloaded scene.
bool SetActiveScene(const Scene& scene);
// An empty scene, loaded at once, added after the others.
Scene CreateScene(std::string name);

}  // namespace Engine::SceneManager
