#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ApplicationState.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/DelayedCalls.hpp"
#include "engine/core/FramePoint.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Spares.hpp"
#include "engine/core/WorldConfig.hpp"

namespace Engine {

class Context;
struct SceneData;
class ThreadPool;

// Owns everything of one run: scenes and objects, clocks, the component registry, routines and
// delayed calls. Time moves only through Step. One World is current at a time, on the thread that
// made it; the static facades (Time, Application, SceneManager) resolve to it.
class World {
 public:
  // Makes the World current, in an engine context of its own. Throws InvalidOperationException while
  // another World is current.
  static std::unique_ptr<World> Create(WorldConfig config = {});
  // Throws InvalidOperationException when no World is current.
  static World& current();
  static World* currentOrNull() { return current_; }
  // Registers fn to run when the current World goes away (the reset hooks of the system's statics).
  static void OnWorldDestroyed(std::function<void()> fn);
  // Registers fn with the current World, to run once before its boot scene loads (the program runner
  // calls RunBeforeFirstSceneLoad). A hook registered after that runs at once.
  static void RegisterBeforeFirstSceneLoad(std::function<void()> fn);

  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Tears every scene down without notices or hooks, runs the OnWorldDestroyed hooks and turns every
  // handle into it absent.
  ~World();

  // Runs exactly one frame. Returns false once the World has quit (a quit World does not step).
  // Not re-entrant: calling it from a hook throws InvalidOperationException.
  bool Step(float dt);
  // Time that passes between frames, as while the app is paused.
  void AdvanceRealTime(float seconds);
  // Delivered at once to every enabled behaviour of every active object, in receiver order.
  void SetFocus(bool focused);
  void SetPause(bool paused);
  // Focus false then pause true.
  void EnterBackground();
  // Pause false then focus true.
  void ReturnToForeground();
  // Application::Quit: carried out at the end of the current (or next) frame.
  void RequestQuit() { application_.quitRequested = true; }
  // Between frames (a paused app runs none): carries out a requested quit at once, as the end of a
  // frame would; nothing without a request or once quit. Throws InvalidOperationException inside Step.
  void QuitBetweenFrames();
  bool hasQuit() const { return application_.quit; }
  bool inStep() const { return inStep_; }

  // Engine modules hook their per-frame work in here; returns an id for RemoveFramePoint.
  int32_t AddFramePoint(FramePoint point, std::function<void()> fn);
  void RemoveFramePoint(int32_t id);

  // Runs the before-first-load hooks once, in registration order; an exception leaving one is logged
  // and the others still run.
  void RunBeforeFirstSceneLoad();

  int32_t screenWidth() const { return screenWidth_; }
  int32_t screenHeight() const { return screenHeight_; }
  void SetScreenSize(int32_t width, int32_t height);

  Clocks& clocks() { return clocks_; }
  const Clocks& clocks() const { return clocks_; }
  ComponentRegistry& registry() { return registry_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  ApplicationState& application() { return application_; }
  const WorldConfig& config() const { return config_; }
  // The World's worker pool (Post, ParallelFor, SetMinThreads); its workers start on the first job
  // and are joined when the World goes. sharedThreadPool() lets a job hold the pool weakly.
  ThreadPool& threadPool() { return *threadPool_; }
  const std::shared_ptr<ThreadPool>& sharedThreadPool() const { return threadPool_; }

  // Scenes: the loaded ones in load order, the active one, and the persistent "DontDestroyOnLoad"
  // scene, made on first use.
  SceneData& CreateScene(std::string name, int32_t buildIndex = -1);
  // Takes an emptied scene out of the loaded list and marks it unloaded; when it was active, the
  // first remaining scene becomes active. The last loaded scene stays (null result). Returns the
  // scene's data, so the caller decides how long it lives.
  std::shared_ptr<SceneData> RemoveScene(SceneData& scene);
  const std::vector<std::shared_ptr<SceneData>>& loadedScenes() const { return scenes_; }
  SceneData& activeScene() { return *activeScene_; }
  void SetActiveScene(SceneData& scene) { activeScene_ = &scene; }
  SceneData& persistentScene();
  // Loaded scenes then the persistent one.
  std::vector<SceneData*> AllScenes() const;
  // The same into `scenes`, emptied first: no allocation once it has the room.
  void AllScenes(std::vector<SceneData*>& scenes) const;
  const std::shared_ptr<SceneData>& persistentSceneData() const { return persistent_; }

  int32_t NextInstanceId() { return ++lastInstanceId_; }

 private:
  explicit World(WorldConfig config);
  void RunFramePoint(FramePoint point);
  void Quit();

  static World* current_;

  WorldConfig config_;
  std::unique_ptr<Context> context_;
  std::shared_ptr<ThreadPool> threadPool_;
  Clocks clocks_;
  ComponentRegistry registry_;
  ApplicationState application_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  Lifecycle lifecycle_;
  std::vector<std::shared_ptr<SceneData>> scenes_;
  std::shared_ptr<SceneData> persistent_;
  SceneData* activeScene_ = nullptr;
  struct FrameCallback {
    int32_t id;
    // Shared, so that the snapshot a frame point runs copies no callable.
    std::shared_ptr<const std::function<void()>> fn;
  };
  std::array<std::vector<FrameCallback>, kFramePointCount> framePoints_;
  SpareVectors<FrameCallback> frameSnapshots_;
  int32_t lastFramePointId_ = 0;
  std::vector<std::function<void()>> beforeFirstSceneLoad_;
  bool beforeFirstSceneLoadRan_ = false;
  int32_t lastInstanceId_ = 0;
  int32_t lastSceneHandle_ = 0;
  int32_t screenWidth_;
  int32_t screenHeight_;
  bool inStep_ = false;
};

}  // namespace Engine
