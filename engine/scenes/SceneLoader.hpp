#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/scenes/AsyncOperation.hpp"
#include "engine/scenes/LoadSceneMode.hpp"
#include "support/Event.hpp"

namespace Engine {

class World;
struct SceneData;

// The current World's queue of scene loads and unloads, integrated in request order at the frame
// begin (see SceneLoading.hpp).
class SceneLoader {
 public:
  static SceneLoader& current();
  SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  std::shared_ptr<AsyncOperation> Load(std::string_view name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> Load(int32_t buildIndex, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> Unload(const Scene& scene);

  Support::Event<const Scene&, LoadSceneMode> sceneLoaded;
  Support::Event<const Scene&> sceneUnloaded;
  int32_t delayFrames = 0;

 private:
  struct Request {
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    std::string path;  // the scene's path under Scenes/; empty when the build index named none
    int32_t buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::weak_ptr<SceneData> scene;  // the scene to unload
    int32_t readyFrame = 0;
  };

  std::shared_ptr<AsyncOperation> Enqueue(Request request);
  void Integrate();
  void IntegrateLoad(const Request& request);
  void IntegrateUnload(const Request& request);
  // Destroys the scene's objects and takes it out of the loaded list.
  void UnloadNow(SceneData& scene);
  static void Fail(AsyncOperation& operation, const std::string& error);

  World& world_;
  std::deque<Request> requests_;
  // Unloaded scenes stay readable until the frame's end, for the objects the sweep has not freed yet.
  std::vector<std::shared_ptr<SceneData>> unloaded_;
};

}  // namespace Engine
