/*
 * Queues scene loads and unloads and carries them out in the order they were asked for, at the
 * frame's scene integration point. Load and Unload describe the work in a Request, Enqueue adds
 * the operation and the earliest frame, and Integrate takes requests from the front, where one
 * that must wait holds back all behind it. A load reads and parses its file before it creates or
 * unloads a scene, so a missing or broken file leaves the loaded scenes as they were. Errors reach
 * the caller through the operation.
 */
#include "engine/scenes/SceneLoader.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "support/Format.hpp"

namespace Engine {

SceneLoader& SceneLoader::current() {
  static PerEngine<SceneLoader> loader;
  return *loader;
}

SceneLoader::SceneLoader() : world_(World::current()) {
  world_.AddFramePoint(FramePoint::SceneIntegration, [this] { Integrate(); });
  // Until the frame ends, unloaded_ keeps the data of scenes unloaded in it alive.
  world_.AddFramePoint(FramePoint::FrameEnd, [this] { unloaded_.clear(); });
}

std::shared_ptr<AsyncOperation> SceneLoader::Load(std::string_view name, LoadSceneMode mode) {
  const ProjectSettings& settings = ProjectSettings::current();
  Request request;
  request.mode = mode;
  request.buildIndex = settings.BuildIndexOf(name);
  // A listed name is replaced by its full path, so "Intro" may become "Levels/Intro". A name
  // outside the list is used as the path itself, with the build index -1.
  request.path = request.buildIndex >= 0 ? settings.scenes[static_cast<size_t>(request.buildIndex)] : std::string(name);
  return Enqueue(std::move(request));
}

std::shared_ptr<AsyncOperation> SceneLoader::Load(int32_t buildIndex, LoadSceneMode mode) {
  const ProjectSettings& settings = ProjectSettings::current();
  Request request;
  request.mode = mode;
  request.buildIndex = buildIndex;
  // An index out of range leaves the path empty, which IntegrateLoad reports as a failure when the
  // request's turn comes.
  if (buildIndex >= 0 && buildIndex < static_cast<int32_t>(settings.scenes.size()))
    request.path = settings.scenes[static_cast<size_t>(buildIndex)];
  return Enqueue(std::move(request));
}

std::shared_ptr<AsyncOperation> SceneLoader::Unload(const Scene& scene) {
  auto data = scene.data();
  if (!data || !data->loaded || data == world_.persistentSceneData()) {
    auto operation = std::make_shared<AsyncOperation>();
    Fail(*operation, Support::Format("UnloadSceneAsync: the scene \"{0}\" is not a loaded scene.", scene.name()));
    return operation;
  }
  Request request;
  request.unload = true;
  request.scene = data;
  return Enqueue(std::move(request));
}

std::shared_ptr<AsyncOperation> SceneLoader::Enqueue(Request request) {
  request.operation = std::make_shared<AsyncOperation>();
  // Asked for in frame 10, a request is ready in frame 11, or in 13 with delayFrames at 2; a
  // negative delay counts as 0. Since it is at least one frame ahead, a request made during
  // Integrate waits for a later frame.
  request.readyFrame = world_.clocks().frameCount() + 1 + std::max(delayFrames, 0);
  // Taken before the request is moved into the queue, which would leave this pointer empty.
  auto operation = request.operation;
  requests_.push_back(std::move(request));
  return operation;
}

void SceneLoader::Integrate() {
  int32_t frame = world_.clocks().frameCount();
  while (!requests_.empty()) {
    Request& next = requests_.front();
    if (frame < next.readyFrame) return;
    // A load that may not activate yet stays at the front, so later requests wait too, unloads
    // included.
    if (!next.unload && !next.operation->allowSceneActivation()) {
      next.operation->SetProgress(0.9f);
      return;
    }
    // Moved out and removed before the work starts, because next refers into the queue and the
    // code run below may add requests to it.
    Request request = std::move(next);
    requests_.pop_front();
    if (request.unload)
      IntegrateUnload(request);
    else
      IntegrateLoad(request);
  }
}

void SceneLoader::IntegrateLoad(const Request& request) {
  AsyncOperation& operation = *request.operation;
  if (request.path.empty())
    return Fail(operation, Support::Format("No scene has the build index {0}.", request.buildIndex));
  std::string file = "Scenes/" + request.path + ".scene.json";
  auto text = Content::current().Read(file);
  if (!text) return Fail(operation, Support::Format("The scene \"{0}\" cannot be loaded: {1} is missing.", request.path, file));
  nlohmann::json document;
  if (!SceneReader::Parse(*text, file, document))  // which has logged what is wrong
    return operation.Complete(Support::Format("The scene \"{0}\" cannot be loaded: {1} is broken.", request.path, file));

  // Created before the others are unloaded, so a Single load does not leave the World without a
  // scene.
  SceneData& scene = world_.CreateScene(std::string(ProjectSettings::SceneName(request.path)), request.buildIndex);
  if (request.mode == LoadSceneMode::Single) {
    // Done first, so that UnloadNow does not have to choose another active scene for each one it
    // removes.
    world_.SetActiveScene(scene);
    // Collected in a list of its own, because UnloadNow removes scenes from the World while this
    // work goes on.
    std::vector<SceneData*> others;
    for (const auto& loaded : world_.loadedScenes())
      if (loaded.get() != &scene) others.push_back(loaded.get());
    for (SceneData* other : others) UnloadNow(*other);
  }
  SceneReader(file).Build(document, scene, nullptr);
  // Finishing and notifying are separate steps so that the sceneLoaded handlers run between them,
  // ahead of the completion notice.
  operation.Finish();
  Scene loaded(scene.weak_from_this());
  Contain(nullptr, [&] { sceneLoaded.Invoke(loaded, request.mode); });
  operation.NotifyCompleted();
}

void SceneLoader::IntegrateUnload(const Request& request) {
  AsyncOperation& operation = *request.operation;
  auto data = request.scene.lock();
  // The scene can go while the request waits. Two unloads of one scene asked for in the same frame
  // are both queued; the first succeeds and the second ends here.
  if (!data || !data->loaded) return Fail(operation, "UnloadSceneAsync: the scene was unloaded before its turn.");
  if (world_.loadedScenes().size() == 1)
    return Fail(operation, Support::Format("The scene \"{0}\" is the last loaded scene; it cannot be unloaded.",
                                           data->name));
  UnloadNow(*data);
  operation.Complete();
}

void SceneLoader::UnloadNow(SceneData& scene) {
  // The active role moves to the first other loaded scene before this one is taken apart. If there
  // is no other, it stays.
  if (&world_.activeScene() == &scene)
    for (const auto& other : world_.loadedScenes())
      if (other.get() != &scene) {
        world_.SetActiveScene(*other);
        break;
      }
  // The objects are destroyed while their scene still belongs to the World; only then is the scene
  // removed.
  world_.lifecycle().DestroyAll({&scene});
  std::shared_ptr<SceneData> data = world_.RemoveScene(scene);
  // When RemoveScene gives nothing back, no sceneUnloaded event is raised.
  if (!data) return;
  unloaded_.push_back(data);
  Scene unloaded(data);
  Contain(nullptr, [&] { sceneUnloaded.Invoke(unloaded); });
}

// Logs the error and completes the operation with the same text. A broken scene file does not come
// through here, since its problem is already in the console.
void SceneLoader::Fail(AsyncOperation& operation, const std::string& error) {
  Console::Error(error);
  operation.Complete(error);
}

}  // namespace Engine
