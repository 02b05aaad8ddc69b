// One frame of the engine loop under a typical load: 1,000 behaviours with Update and LateUpdate,
// 200 routines that wait a frame at a time and 100 tasks that await the next frame in a loop. Reports
// the heap allocations per frame beside the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/HeapAllocations.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"

namespace {

class Ticker final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Bench", typeName = "Ticker";
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int64_t updates = 0;
  int64_t lateUpdates = 0;
};

Engine::Routine WaitFrameAfterFrame(int64_t* steps) {
  while (true) {
    ++*steps;
    co_yield Engine::YieldValue{};
  }
}

Engine::Task<void> AwaitNextFrameForever(int64_t* resumptions) {
  while (true) {
    co_await Engine::Async::NextFrame();
    ++*resumptions;
  }
}

// Arguments: behaviours, routines, tasks.
void BM_WorldStep(benchmark::State& state) {
  auto world = Engine::World::Create();
  std::vector<Ticker*> tickers;
  for (int64_t i = 0; i < state.range(0); ++i)
    tickers.push_back(Engine::GameObject::Create("Ticker")->AddComponent<Ticker>());
  int64_t routineSteps = 0, taskResumptions = 0;
  for (int64_t i = 0; i < state.range(1); ++i)
    tickers[static_cast<size_t>(i)]->StartRoutine(WaitFrameAfterFrame(&routineSteps));
  for (int64_t i = 0; i < state.range(2); ++i) AwaitNextFrameForever(&taskResumptions).Forget();
  for (int i = 0; i < 10; ++i) world->Step(1.0f / 60.0f);  // warm: every list and queue at its size

  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(1.0f / 60.0f);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
  benchmark::DoNotOptimize(routineSteps + taskResumptions);
}
BENCHMARK(BM_WorldStep)
    ->Args({1000, 200, 100})
    ->Args({1000, 0, 0})
    ->Args({1000, 200, 0})
    ->Args({0, 0, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
