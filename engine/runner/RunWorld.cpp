#include "engine/runner/RunWorld.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/DemoScene.hpp"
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

}  // namespace

int RunWorld(const RunnerOptions& options) {
  InterruptScope interruptScope;
  WorldConfig config;
  config.seed = options.seed ? *options.seed : SeedFromClock();
  config.deterministic = false;
  auto world = World::Create(config);
  try {
    if (options.setup)
      options.setup(*world);
    else
      BuildDemoScene();

    Clock::time_point last = Clock::now();
    for (int32_t frame = 1; !world->hasQuit(); ++frame) {
      if (interrupted || (options.frames && frame >= *options.frames)) world->RequestQuit();
      Clock::time_point begin = Clock::now();
      if (world->application().paused) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world->AdvanceRealTime(Seconds(Clock::now() - begin));
        last = Clock::now();
        --frame;
        continue;
      }
      float dt = options.fixedDt ? *options.fixedDt : Seconds(begin - last);
      last = begin;
      world->Step(dt);
      int32_t rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
      std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(1.0 / rate)));
    }
  } catch (...) {
    Console::Exception(Support::ExceptionRef::Current(), "RunWorld");
    return 1;
  }
  return 0;
}

int RunMain(int argc, const char* const* argv, std::function<void(World&)> setup) {
  RunnerOptions options;
  std::string error;
  if (!RunnerOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\nusage: %s [--frames N] [--fixed-dt SECONDS] [--seed N]\n", error.c_str(),
                 argc > 0 ? argv[0] : "playhouse");
    return 2;
  }
  options.setup = std::move(setup);
  return RunWorld(options);
}

}  // namespace Engine
