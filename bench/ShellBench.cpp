// The app shell's frames beside an empty World's: the shell's idle frame (the shipped content booted on
// a later start, offline, every service up and no popup on screen, once its start-up work has settled)
// and the start-up registry's run (the boot scene's load and the frame in which every service is made
// from its template). Reports the heap allocations per frame beside the time.
#include <benchmark/benchmark.h>

#include "bench/HeapAllocations.hpp"
#include "bench/ShellWorld.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/SceneLoading.hpp"

namespace {

constexpr float kFrame = 0.02f;
// Ten seconds: the remote configuration's wait, the ads' first loads and every entrance slide are over.
constexpr int kSettlingFrames = 500;

void BM_EmptyWorldFrame(benchmark::State& state) {
  auto world = Engine::World::Create();
  for (int i = 0; i < 10; ++i) world->Step(kFrame);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(kFrame);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
}
BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_ShellIdleFrame(benchmark::State& state) {
  auto world = BenchShell::ShellWorld();
  Engine::SceneManager::LoadScene("Boot");
  for (int i = 0; i < kSettlingFrames; ++i) world->Step(kFrame);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(kFrame);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
}
BENCHMARK(BM_ShellIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_RegistryStartUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = BenchShell::ShellWorld();
    state.ResumeTiming();
    Engine::SceneManager::LoadScene("Boot");
    world->Step(kFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegistryStartUp)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
