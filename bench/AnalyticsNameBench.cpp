// The analytics sink's event-name normalisation (AnalyticsManager::FixText) on a name that needs no
// change, one with spaces and one with Lithuanian letters. Each reports heap allocations per call:
// none for the unchanged and the ASCII names; a non-ASCII name goes through UTF-16.
#include <benchmark/benchmark.h>

#include <string>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

void Run(benchmark::State& state, const std::string& name) {
  Engine::ScopedContext context;
  benchmark::DoNotOptimize(AnalyticsManager::FixText(name));  // the builder is made on first need
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) benchmark::DoNotOptimize(AnalyticsManager::FixText(name).size());
  BenchHeap::ReportAllocations(state, before);
}

void BM_FixText_Unchanged(benchmark::State& state) { Run(state, "level_start_floor_three"); }
void BM_FixText_Spaces(benchmark::State& state) { Run(state, "level start floor three"); }
void BM_FixText_Lithuanian(benchmark::State& state) { Run(state, "\xC4\x84\xC5\xBEuol\xC5\xB3 gatv\xC4\x97"); }

BENCHMARK(BM_FixText_Unchanged);
BENCHMARK(BM_FixText_Spaces);
BENCHMARK(BM_FixText_Lithuanian);

}  // namespace
