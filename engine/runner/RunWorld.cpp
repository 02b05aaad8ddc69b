#include "engine/runner/RunWorld.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "engine/audio/AudioLog.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/frontend/Window.hpp"
#include "engine/http/CurlTransport.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/registration/RegisterEngineComponents.hpp"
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

// What a long session keeps of the audio log: enough for a front end to play from, bounded memory.
constexpr size_t kLiveAudioLogEntries = 1000;

// Restores the previous SIGINT handler when the run ends.
class InterruptScope {
 public:
  InterruptScope() : previous_(std::signal(SIGINT, OnInterrupt)) { interrupted = 0; }
  ~InterruptScope() { std::signal(SIGINT, previous_); }

 private:
  void (*previous_)(int);
};

int32_t SeedFromTicks(int64_t ticks) {
  return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

// The start time seeds the generator: the pinned moment when there is one, so that runs repeat.
int32_t Seed(const RunnerOptions& options) {
  if (options.seed) return *options.seed;
  if (options.clock) return SeedFromTicks(options.clock->utc.time_since_epoch().count());
  return SeedFromTicks(Clock::now().time_since_epoch().count());
}

float Seconds(Clock::duration d) { return std::chrono::duration<float>(d).count(); }

int Fail(const std::string& reason) {
  Console::Error(reason, "RunWorld");
  return 1;
}

void Setup(World& world, const RunnerOptions& options) {
  if (options.setup)
    options.setup(world);
  else
    RegisterDemoComponents(world.registry());
}

// Reads the project settings and requests the boot scene; null, with the reason, when the settings
// name no scene.
std::shared_ptr<AsyncOperation> Boot(World& world, const std::string& content, std::string& error) {
  Content::current().SetFolder(content);
  if (ProjectSettings::current().scenes.empty()) {
    error = "The project settings in " + content + " list no scene to start with.";
    return nullptr;
  }
  world.RunBeforeFirstSceneLoad();
  return SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
}

int32_t FrameRate() { return Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60; }

void Pace(Clock::time_point frameBegin) {
  std::this_thread::sleep_until(frameBegin + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(1.0 / FrameRate())));
}

// The fixed dt, else a frame of the paced rate on a pinned clock, else the real time since the last frame.
float FrameDt(const RunnerOptions& options, Clock::duration sinceLast) {
  if (options.fixedDt) return *options.fixedDt;
  if (options.clock) return 1.0f / static_cast<float>(FrameRate());
  return Seconds(sinceLast);
}

// The window's events before a frame: a close asks for a quit, a new size becomes the screen's.
void PollWindow(World& world, Window& window) {
  window.Poll();
  if (window.closeRequested()) world.RequestQuit();
  if (window.width() != world.screenWidth() || window.height() != world.screenHeight())
    world.SetScreenSize(window.width(), window.height());
}

// With --shots, at the end of each frame, after the layout: the shots the script's steps asked for in
// it, then, in the last frame, "end", before the quit tears the scenes down. Nothing without --shots.
void TakeShots(World& world, const RunnerOptions& options, std::shared_ptr<InputScript> script) {
  if (options.shots.empty()) return;
  world.AddFramePoint(FramePoint::PostLateUpdate, [&world, script = std::move(script), ended = false]() mutable {
    if (ended) return;
    if (script)
      for (const std::string& name : script->TakeShots()) Drawing::WriteShot(name);
    if (!world.application().quitRequested) return;
    ended = true;
    Drawing::WriteShot("end");
  });
}

int Loop(World& world, const RunnerOptions& options, std::shared_ptr<AsyncOperation> boot, Window* window) {
  Clock::time_point last = Clock::now();
  for (int32_t frame = 1; !world.hasQuit(); ++frame) {
    if (window) PollWindow(world, *window);
    if (interrupted || (options.frames && frame >= *options.frames)) world.RequestQuit();
    Clock::time_point begin = Clock::now();
    if (world.application().paused) {
      // No frame runs while paused, so a quit asked meanwhile is carried out here.
      if (world.application().quitRequested) {
        world.QuitBetweenFrames();
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      world.AdvanceRealTime(Seconds(Clock::now() - begin));
      last = Clock::now();
      --frame;
      continue;
    }
    float dt = FrameDt(options, begin - last);
    last = begin;
    world.Step(dt);
    if (window && !world.hasQuit()) window->Present(Drawing::CaptureScreen());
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
  auto cache = RunnerFolders::PrepareCache(options.cache, error);
  if (!cache) return Fail(error);
  Console::Log("Content from " + *content + ", data in " + *data, "RunWorld");

  WorldConfig config;
  std::shared_ptr<Window> window;
  if (options.window) {
    RunnerOptions::ScreenSize size = options.screen.value_or(RunnerOptions::ScreenSize{1280, 720});
    if (!(window = Window::Open(size.width, size.height, error))) return Fail(error);
    config.input = window;
  }
  config.seed = Seed(options);
  config.persistentDataPath = *data;
  config.temporaryCachePath = *cache;
  if (options.screen) {
    config.screenWidth = options.screen->width;
    config.screenHeight = options.screen->height;
  }
  if (options.poolThreads) config.threadPoolSize = *options.poolThreads;
  if (options.language) config.systemLanguage = *options.language;
  // Worker completions wait for the next frame only when frames do not follow the real clock.
  config.deterministic = options.fixedDt || options.clock;
  if (options.offline) {
    config.internetReachability = NetworkReachability::NotReachable;
    config.httpTransport = std::make_shared<Ports::OfflineHttp>();
  } else {
    config.httpTransport = std::make_shared<Ports::CurlTransport>();
  }
  auto world = World::Create(config);
  if (options.clock) WallClock::PinToFrames(options.clock->utc, options.clock->offset);
  RegisterEngineComponents(*world);
  AudioLog::current().set_capacity(kLiveAudioLogEntries);
  InputSystem::Current();
  if (!options.shots.empty()) Drawing::SetShotFolder(options.shots);
  std::unique_ptr<Trace> trace;
  if (!options.trace.empty() &&
      !(trace = Trace::Open(options.trace, *world, options.dumpEvery.value_or(Trace::kDumpEvery))))
    return 1;
  try {
    Setup(*world, options);
    // The script is read once the setup registered the program's steps; a bad one stops the run
    // before the first frame: nothing runs on half a script.
    std::shared_ptr<InputScript> script;
    if (!options.input.empty()) {
      if (!(script = InputScript::Load(options.input, error))) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
      }
      if (window)
        window->SetScript(script);
      else
        InputSystem::Current().SetSource(script);
    }
    TakeShots(*world, options, script);
    std::shared_ptr<AsyncOperation> boot = Boot(*world, *content, error);
    if (!boot) return Fail(error);
    int exitCode = Loop(*world, options, std::move(boot), window.get());
    if (exitCode == 0 && script && !script->failure().empty()) {
      std::fprintf(stderr, "%s\n", script->failure().c_str());
      return 1;
    }
    return exitCode;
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
