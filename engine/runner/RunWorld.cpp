#include "engine/runner/RunWorld.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "engine/animation/AnimationComponents.hpp"
#include "engine/audio/RegisterAudio.hpp"
#include "engine/cameras/CameraModule.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/http/CurlTransport.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/physics3d/Physics3DModule.hpp"
#include "engine/runner/DemoComponents.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/runner/Trace.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "support/Exceptions.hpp"

namespace Engine {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

using Clock = std::chrono::steady_clock;

// Restores the previous SIGINT handler when the run ends.
class InterruptScope {
 public:
  InterruptScope() : previous_(std::signal(SIGINT, OnInterrupt)) { interrupted = 0; }
  ~InterruptScope() { std::signal(SIGINT, previous_); }

 private:
  void (*previous_)(int);
};

int32_t SeedFromClock() {
  auto ticks = Clock::now().time_since_epoch().count();
  return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

float Seconds(Clock::duration d) { return std::chrono::duration<float>(d).count(); }

int Fail(const std::string& reason) {
  Console::Error(reason, "RunWorld");
  return 1;
}

// Prepares the World for its content and requests the boot scene; null, with the reason, when the
// settings name no scene.
std::shared_ptr<AsyncOperation> Boot(World& world, const RunnerOptions& options, const std::string& content,
                                     std::string& error) {
  RegisterCameraModule(world);
  RegisterAnimationComponents(world.registry());
  RegisterPhysics2DModule(world);
  RegisterPhysics3DComponents(world.registry());
  if (options.setup)
    options.setup(world);
  else
    RegisterDemoComponents(world.registry());
  Content::current().SetFolder(content);
  if (ProjectSettings::current().scenes.empty()) {
    error = "The project settings in " + content + " list no scene to start with.";
    return nullptr;
  }
  world.RunBeforeFirstSceneLoad();
  return SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
}

void Pace(Clock::time_point frameBegin) {
  int32_t rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
  std::this_thread::sleep_until(frameBegin +
                                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
}

int Loop(World& world, const RunnerOptions& options, std::shared_ptr<AsyncOperation> boot) {
  Clock::time_point last = Clock::now();
  for (int32_t frame = 1; !world.hasQuit(); ++frame) {
    if (interrupted || (options.frames && frame >= *options.frames)) world.RequestQuit();
    Clock::time_point begin = Clock::now();
    if (world.application().paused) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      world.AdvanceRealTime(Seconds(Clock::now() - begin));
      last = Clock::now();
      --frame;
      continue;
    }
    float dt = options.fixedDt ? *options.fixedDt : Seconds(begin - last);
    last = begin;
    world.Step(dt);
    if (boot && boot->isDone()) {
      if (!boot->error().empty()) return Fail("The first scene did not load: " + boot->error());
      boot.reset();
    }
    if (options.paced) Pace(begin);
  }
  return 0;
}

}  // namespace

int RunWorld(const RunnerOptions& options) {
  InterruptScope interruptScope;
  std::string error;
  auto content = RunnerFolders::FindContent(options.content, error);
  if (!content) return Fail(error);
  auto data = RunnerFolders::PrepareData(options.data, error);
  if (!data) return Fail(error);
  Console::Log("Content from " + *content + ", data in " + *data, "RunWorld");

  WorldConfig config;
  // A bad script stops the run before anything starts: nothing runs on half a script.
  if (!options.input.empty() && !(config.input = InputScript::Load(options.input, error))) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  config.seed = options.seed ? *options.seed : SeedFromClock();
  config.persistentDataPath = *data;
  // Worker completions wait for the next frame only when frames do not follow the real clock.
  config.deterministic = options.fixedDt.has_value();
  if (options.offline) {
    config.internetReachability = NetworkReachability::NotReachable;
    config.httpTransport = std::make_shared<Ports::OfflineHttp>();
  } else {
    config.httpTransport = std::make_shared<Ports::CurlTransport>();
  }
  auto world = World::Create(config);
  RegisterAudio(world->registry());
  InputSystem::Current();
  std::unique_ptr<Trace> trace;
  if (!options.trace.empty() && !(trace = Trace::Open(options.trace, *world))) return 1;
  try {
    std::shared_ptr<AsyncOperation> boot = Boot(*world, options, *content, error);
    if (!boot) return Fail(error);
    return Loop(*world, options, std::move(boot));
  } catch (...) {
    Console::Exception(Support::ExceptionRef::Current(), "RunWorld");
    return 1;
  }
}

int RunMain(int argc, const char* const* argv, std::function<void(World&)> setup) {
  RunnerOptions options;
  if (auto exitCode = RunnerOptions::ReadCommandLine(argc, argv, options)) return *exitCode;
  options.setup = std::move(setup);
  return RunWorld(options);
}

}  // namespace Engine
