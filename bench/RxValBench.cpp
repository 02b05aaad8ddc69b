// Reactive values: a settable value with 10 subscribers set 10^6 times (beside the baseline of the same
// 10 handlers as a plain vector of std::function called in a loop), and chains of 10 and 100 Maps read
// while unsubscribed after each source change (and, for the push path, the chain of 10 subscribed).
// Each reports heap allocations per operation beside its time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxRef;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxValOps = Fablet::core::reactive::RxValOps;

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
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(sum);
  }
  BenchHeap::ReportAllocations(state, before);
  tracker->Dispose();
}

// The floor for RxRefSetWith10Subscribers: the same handlers with no reactive machinery around them.
void StdFunctionLoopWith10Handlers(benchmark::State& state) {
  int64_t sum = 0;
  std::vector<std::function<void(const int&)>> handlers;
  for (int i = 0; i < 10; ++i) handlers.emplace_back([&sum](const int& v) { sum += v; });
  int value = 0;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    const int current = ++value;
    for (const auto& handler : handlers) handler(current);
    benchmark::DoNotOptimize(sum);
  }
  BenchHeap::ReportAllocations(state, before);
}

// state.range(0): the chain's length.
void MapChainReadUnsubscribed(benchmark::State& state) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref, static_cast<int>(state.range(0)));
  int value = 0;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(top->value());
  }
  BenchHeap::ReportAllocations(state, before);
}

void MapChain10Subscribed(benchmark::State& state) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref, 10);
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  Ops::Subscribe(top, tracker, [&sum](const int& v) { sum += v; });
  int value = 0;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    ref->set_value(++value);
    benchmark::DoNotOptimize(sum);
  }
  BenchHeap::ReportAllocations(state, before);
  tracker->Dispose();
}

}  // namespace

BENCHMARK(RxRefSetWith10Subscribers)->Iterations(1000000);
BENCHMARK(StdFunctionLoopWith10Handlers)->Iterations(1000000);
BENCHMARK(MapChainReadUnsubscribed)->Arg(10)->Arg(100);
BENCHMARK(MapChain10Subscribed);
