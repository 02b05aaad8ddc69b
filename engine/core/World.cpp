/*
 * Runs one World from construction to teardown, a frame at a time. Step drives the clocks, the
 * Lifecycle passes, routines, delayed calls and the registered frame points in a fixed order, and
 * carries out a requested quit near the frame's end. Scenes are shared data held in load order,
 * with the persistent one kept apart. The order of the constructor and destructor matters, because
 * other parts reach the World through current_ and the objects live in its scenes.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <thread>

#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/preferences/PreferencesFile.hpp"
#include "engine/preferences/PreferencesStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/Finally.hpp"

namespace Engine {

World* World::current_ = nullptr;

namespace {

// Enough to overlap a few blocking jobs; deterministic mode makes the count invisible to the results.
int32_t PoolSize(int32_t configured) {
  if (configured > 0) return configured;
  // With 16 hardware threads this gives 4, with 6 it gives 3; an unknown count, reported as 0,
  // gives 2.
  return std::clamp(static_cast<int32_t>(std::thread::hardware_concurrency() / 2), 2, 4);
}

}  // namespace

std::unique_ptr<World> World::Create(WorldConfig config) {
  if (current_) throw Support::InvalidOperationException("Another World is current; destroy it first.");
  return std::unique_ptr<World>(new World(std::move(config)));
}

World& World::current() {
  if (!current_) throw Support::InvalidOperationException("No World is current.");
  return *current_;
}

void World::OnWorldDestroyed(std::function<void()> fn) { Context::OnContextEnded(std::move(fn)); }

void World::RegisterBeforeFirstSceneLoad(std::function<void()> fn) {
  World& world = current();
  if (world.beforeFirstSceneLoadRan_)
    Contain(nullptr, fn);
  else
    world.beforeFirstSceneLoad_.push_back(std::move(fn));
}

void World::RunBeforeFirstSceneLoad() {
  if (beforeFirstSceneLoadRan_) return;
  // Set before the hooks run, because RegisterBeforeFirstSceneLoad reads it; a hook queued during
  // the loop would otherwise wait in a list that is not run again.
  beforeFirstSceneLoadRan_ = true;
  // A hook may register another, which then runs at once.
  std::vector<std::function<void()>> hooks = std::move(beforeFirstSceneLoad_);
  beforeFirstSceneLoad_.clear();
  for (const auto& hook : hooks) Contain(nullptr, hook);
}

// Members are built in the order of their declaration: the context comes before the pool and the
// rest, and routines_ is handed lifecycle_ before that is constructed, so it must not use it while
// being built. The screen size is read from config_, since config has been moved from.
World::World(WorldConfig config)
    : config_(std::move(config)),
      context_(Context::Begin()),
      threadPool_(std::make_shared<ThreadPool>(PoolSize(config_.threadPoolSize))),
      routines_(clocks_, lifecycle_),
      delayedCalls_(clocks_),
      lifecycle_(*this),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight) {
  // Set ahead of the rest of the body, so that code called from here, such as WallClock::utcNow,
  // finds this World.
  current_ = this;
  if (config_.seed) Random::InitState(*config_.seed);
  application_.platform = config_.platform;
  application_.systemLanguage = config_.systemLanguage;
  application_.version = config_.version;
  application_.persistentDataPath = config_.persistentDataPath;
  application_.temporaryCachePath = config_.temporaryCachePath;
  application_.internetReachability = config_.internetReachability;
  // hardware_concurrency may report 0 when the count is unknown; the result is at least 1.
  application_.processorCount = config_.processorCount > 0
                                    ? config_.processorCount
                                    : std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
  application_.urlOpener = config_.urlOpener ? config_.urlOpener : [](const std::string& url) {
    Console::Log("Open URL: " + url);
  };
  registry_.Register<Transform>("Transform");
  if (!config_.inMemoryPreferences && !config_.persistentDataPath.empty())
    PreferencesStore::current().OpenFile(std::filesystem::path(config_.persistentDataPath) / PreferencesFile::fileName,
                                         WallClock::utcNow());
  // Registered first, so the preferences are saved before any port shuts down, and a frame's asked-for
  // save happens before the frame's trace.
  AddFramePoint(FramePoint::Quit, [] { PreferencesStore::current().Save(); });
  AddFramePoint(FramePoint::FrameEnd, [] { PreferencesStore::current().SaveIfRequested(); });
  // From here on activeScene_ is not null until teardown, since RemoveScene keeps the last loaded
  // scene.
  activeScene_ = &CreateScene(config_.sceneName);
}

// Pending routines and calls go first, then the objects, while the scenes listed by AllScenes
// still exist. current_ is already null when the context ends, so World::current() throws in the
// OnWorldDestroyed hooks.
World::~World() {
  routines_.Clear();
  delayedCalls_.Clear();
  lifecycle_.EndAllWithoutHooks(AllScenes());
  activeScene_ = nullptr;
  scenes_.clear();
  persistent_.reset();
  lifecycle_.ReleaseDestroyed();
  current_ = nullptr;
  threadPool_.reset();  // joins the workers while the engine context they post to still exists
  context_->End();
}

bool World::Step(float dt) {
  if (inStep_) throw Support::InvalidOperationException("World::Step is not re-entrant.");
  if (application_.quit) return false;
  inStep_ = true;
  // Clears the flag on an exception too; otherwise each later Step would throw as re-entrant.
  Support::Finally leave([this] { inStep_ = false; });

  // 1. Frame begin
  clocks_.BeginFrame(dt);
  RunFramePoint(FramePoint::WaitForWorkers);
  // Comes after WaitForWorkers, so what has been posted to the main thread by then runs in this
  // frame.
  context_->mainThreadQueue()->Drain();
  RunFramePoint(FramePoint::SceneIntegration);
  RunFramePoint(FramePoint::TimeUpdate);
  RunFramePoint(FramePoint::Initialization);
  // 2. Fixed steps
  while (clocks_.BeginFixedStep()) {
    // Repeated in each fixed step, so that starts come before the FixedUpdatePass. The call before
    // UpdatePass also serves frames without a fixed step.
    lifecycle_.StartPass();
    lifecycle_.FixedUpdatePass();
    RunFramePoint(FramePoint::FixedPhysics);
    routines_.RunFixedStepPoint();
    RunFramePoint(FramePoint::FixedUpdate);
    clocks_.EndFixedStep();
  }
  // 3. Input
  RunFramePoint(FramePoint::Input);
  RunFramePoint(FramePoint::EventSystem);
  RunFramePoint(FramePoint::EarlyUpdate);
  // 4. Update
  lifecycle_.StartPass();
  lifecycle_.UpdatePass();
  // 5. Routines and delayed calls
  routines_.RunRoutinePhase();
  delayedCalls_.RunDue();
  // 6. Async continuations
  RunFramePoint(FramePoint::Update);
  // 7. Animation and playback
  RunFramePoint(FramePoint::Animation);
  // 8. Late update
  lifecycle_.LateUpdatePass();
  RunFramePoint(FramePoint::LateUpdate);
  // 9. End of frame
  RunFramePoint(FramePoint::Layout);
  lifecycle_.OnGuiPass();
  routines_.RunEndOfFramePoint();
  RunFramePoint(FramePoint::PostLateUpdate);
  // Marked before Sweep, so delayed destroys that are due go in this frame.
  lifecycle_.MarkDueDelayedDestroys();
  lifecycle_.Sweep();
  // Quits before ReleaseDestroyed, so the objects it destroys are released in the same frame.
  // FrameEnd still runs, and the Step that quits already returns false.
  if (application_.quitRequested) Quit();
  lifecycle_.ReleaseDestroyed();
  RunFramePoint(FramePoint::FrameEnd);
  return !application_.quit;
}

void World::QuitBetweenFrames() {
  if (inStep_) throw Support::InvalidOperationException("QuitBetweenFrames is called between frames, not inside Step.");
  if (!application_.quitRequested || application_.quit) return;
  Quit();
  lifecycle_.ReleaseDestroyed();
}

// Behaviours hear of the quit while their objects still exist. The Quit frame point follows the
// destruction, so preferences written by teardown hooks are still saved. The flag is set last, so
// hasQuit() is false during all of this.
void World::Quit() {
  lifecycle_.Notify([](Behaviour& b) { b.OnApplicationQuit(); });
  lifecycle_.DestroyAll(AllScenes());
  RunFramePoint(FramePoint::Quit);
  application_.quit = true;
}

void World::AdvanceRealTime(float seconds) { clocks_.AdvanceReal(seconds); }

void World::SetFocus(bool focused) {
  // Written before the notice, so a behaviour that reads the state in its hook sees the new value.
  application_.focused = focused;
  lifecycle_.Notify([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::SetPause(bool paused) {
  application_.paused = paused;
  lifecycle_.Notify([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::EnterBackground() {
  SetFocus(false);
  SetPause(true);
}

void World::ReturnToForeground() {
  SetPause(false);
  SetFocus(true);
}

int32_t World::AddFramePoint(FramePoint point, std::function<void()> fn) {
  // Ids start at 1 and count across all frame points, so an id alone is enough to remove a
  // callback.
  int32_t id = ++lastFramePointId_;
  framePoints_[static_cast<size_t>(point)].push_back({id, std::make_shared<const std::function<void()>>(std::move(fn))});
  return id;
}

void World::RemoveFramePoint(int32_t id) {
  for (auto& callbacks : framePoints_)
    std::erase_if(callbacks, [id](const FrameCallback& c) { return c.id == id; });
}

void World::RunFramePoint(FramePoint point) {
  const auto& callbacks = framePoints_[static_cast<size_t>(point)];
  if (callbacks.empty()) return;
  // A callback may register or remove others; this frame runs the ones present now.
  auto snapshot = frameSnapshots_.Take();
  // The copies share ownership of the callables, so one that removes itself stays alive until it
  // returns. One removed by an earlier callback still runs this time.
  snapshot.items().assign(callbacks.begin(), callbacks.end());
  for (const FrameCallback& callback : snapshot.items()) Contain(nullptr, *callback.fn);
}

void World::SetScreenSize(int32_t width, int32_t height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

SceneData& World::CreateScene(std::string name, int32_t buildIndex) {
  // Handles are counted together with the persistent scene's, so they are not reused within a
  // World. Holding the data by pointer keeps the returned reference valid when the list grows.
  auto scene = std::make_shared<SceneData>(std::move(name), buildIndex, ++lastSceneHandle_);
  scenes_.push_back(scene);
  return *scene;
}

std::shared_ptr<SceneData> World::RemoveScene(SceneData& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end() || scenes_.size() == 1) return nullptr;
  // Keeps the data alive across the erase, which may drop the last other owner.
  std::shared_ptr<SceneData> removed = *it;
  scenes_.erase(it);
  removed->loaded = false;
  if (activeScene_ == removed.get()) activeScene_ = scenes_.front().get();
  return removed;
}

// Kept out of scenes_, so loadedScenes() does not list it and RemoveScene returns null for it.
SceneData& World::persistentScene() {
  if (!persistent_) persistent_ = std::make_shared<SceneData>("DontDestroyOnLoad", -1, ++lastSceneHandle_);
  return *persistent_;
}

std::vector<SceneData*> World::AllScenes() const {
  std::vector<SceneData*> all;
  AllScenes(all);
  return all;
}

void World::AllScenes(std::vector<SceneData*>& scenes) const {
  scenes.clear();
  for (const auto& scene : scenes_) scenes.push_back(scene.get());
  // Tests the pointer instead of calling persistentScene(), which would create the scene.
  if (persistent_) scenes.push_back(persistent_.get());
}

}  // namespace Engine
