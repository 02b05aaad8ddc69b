#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"

namespace {

// Workers keep logging while Worlds, and with them engine contexts, begin and end: each log hands
// its event over to whichever main-thread queue is current, or is dropped with a closed one.
TEST(LogWorkers, LoggingWhileWorldsComeAndGo) {
  auto savedSinks = Engine::Console::sinks();
  Engine::Console::SetSinks({});
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t)
    workers.emplace_back([&stop] {
      while (!stop.load()) {
        Log::Info("from a worker");
        Log::Warning("from a worker");
      }
    });
  for (int round = 0; round < 60; ++round) {
    auto world = Engine::World::Create();
    Log::infoEvent().Add([](const std::string&) {});
    world->Step(0.02f);
    world->Step(0.02f);
  }
  stop.store(true);
  for (auto& worker : workers) worker.join();
  Engine::Console::SetSinks(savedSinks);

  auto world = Engine::World::Create();  // the facade still works on the main thread
  int raised = 0;
  Log::infoEvent().Add([&raised](const std::string&) { ++raised; });
  Log::Info("from the main thread");
  EXPECT_EQ(1, raised);
}

}  // namespace
