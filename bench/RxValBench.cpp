// Reactive values: a settable value with 10 subscribers set 10^6 times, and a chain of 10 Maps read
// while unsubscribed after each source change (and, for the push path, the same chain subscribed).
// Each reports heap allocations per operation beside its time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/CountedAllocations.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {
using BenchAllocations::count;
}  // namespace

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxRef;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxValOps = Fablet::core::reactive::RxValOps;

void ReportAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocsPerOp"] =
      benchmark::Counter(static_cast<double>(count - before) / static_cast<double>(state.iterations()));
}

std::shared_ptr<IRxVal<int>> ChainOfMaps(const std::shared_ptr<IRxVal<int>>& source, int length) {
  std::shared_ptr<IRxVal<int>> chain = source;
  for (int i = 0; i < length; ++i) chain = RxValOps::Map(chain, [](const int& v) { return v + 1; });
  return chain;
}

void RxRefSetWith10Subscribers(benchmark::State& state) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(ref, tracker, [&sum](const int& v) { sum += v; });
  int value = 0;
  int64_t before = count;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(sum);
  }
  ReportAllocations(state, before);
  tracker->Dispose();
}

void MapChain10ReadUnsubscribed(benchmark::State& state) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref, 10);
  int value = 0;
  int64_t before = count;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(top->value());
  }
  ReportAllocations(state, before);
}

void MapChain10Subscribed(benchmark::State& state) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref, 10);
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  Ops::Subscribe(top, tracker, [&sum](const int& v) { sum += v; });
  int value = 0;
  int64_t before = count;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(sum);
  }
  ReportAllocations(state, before);
  tracker->Dispose();
}

}  // namespace

BENCHMARK(RxRefSetWith10Subscribers)->Iterations(1000000);
BENCHMARK(MapChain10ReadUnsubscribed);
BENCHMARK(MapChain10Subscribed);
