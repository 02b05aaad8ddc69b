// Futures against std::promise/std::future: completing a promise with 1 and 10 listeners, a chain of
// 8 Maps on a pending future completed once, and a future that is already known. "per_continuation"
// is the time per listener run or Map step, setup included; "allocs" the heap allocations per
// iteration. Subscribe is measured twice: with the call site's caller information (made from a
// source location at every call) and with fixed caller data, as the library's own operators pass it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <new>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"

namespace {
int64_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Once inlined, GCC pairs these free() calls with the new-expressions and warns; the pairing is right,
// since the operator new above takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::data::CallerData;

const CallerData fixedCaller("Bench", "./bench/FutureBench", 1);

// Counts allocations over the timed loop and reports them, with the time per continuation.
class Report {
 public:
  Report(benchmark::State& state, int continuations)
      : state_(state), continuations_(continuations), start_(allocations) {}
  ~Report() {
    auto iterations = static_cast<double>(state_.iterations());
    state_.counters["allocs"] = static_cast<double>(allocations - start_) / iterations;
    if (continuations_ > 0)
      state_.counters["per_continuation"] = benchmark::Counter(
          iterations * continuations_, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }

 private:
  benchmark::State& state_;
  int continuations_;
  int64_t start_;
};

void Subscribe(const Future<int>& future, bool withFixedCaller, int64_t& sum) {
  auto add = [&sum](int v) { sum += v; };
  if (withFixedCaller)
    future.Subscribe(add, fixedCaller);
  else
    future.Subscribe(add);
}

// Arguments: listeners, fixed caller data (0 or 1).
void Future_CompletePromise(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  const bool withFixedCaller = state.range(1) != 0;
  int64_t sum = 0;
  Report report(state, listeners);
  for (auto _ : state) {
    std::shared_ptr<Promise<int>> promise;
    Future<int> future = Future<>::Async(promise);
    for (int i = 0; i < listeners; ++i) Subscribe(future, withFixedCaller, sum);
    promise->Complete(1);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(Future_CompletePromise)->ArgsProduct({{1, 10}, {0, 1}});

// std::future has no listeners: one waiter per listener reads the shared state after set_value.
void StdPromise_CompletePromise(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  int64_t sum = 0;
  Report report(state, listeners);
  for (auto _ : state) {
    std::promise<int> promise;
    std::shared_future<int> future = promise.get_future().share();
    std::vector<std::shared_future<int>> waiters(static_cast<std::size_t>(listeners), future);
    promise.set_value(1);
    for (const auto& waiter : waiters) sum += waiter.get();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(StdPromise_CompletePromise)->Arg(1)->Arg(10);

// One chain, made, completed and let go: a call of its own, so that callgrind gives its instructions.
[[gnu::noinline]] int MapChain8() {
  std::shared_ptr<Promise<int>> promise;
  Future<int> future = Future<>::Async(promise);
  auto step = [](int v) { return v + 1; };
  Future<int> last = future.Map(step).Map(step).Map(step).Map(step).Map(step).Map(step).Map(step).Map(step);
  promise->Complete(0);
  return last.value().unsafeGet();
}

// std::future has no Map; the chain exists only on this side.
void Future_MapChain8(benchmark::State& state) {
  int64_t sum = 0;
  Report report(state, 8);
  for (auto _ : state) sum += MapChain8();
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(Future_MapChain8);

// Argument: fixed caller data (0 or 1).
void Future_Known(benchmark::State& state) {
  const bool withFixedCaller = state.range(0) != 0;
  int64_t sum = 0;
  Report report(state, 0);
  for (auto _ : state) {
    Future<int> known = Future<>::Successful(static_cast<int>(sum & 1));
    Subscribe(known.Map([](int v) { return v + 1; }), withFixedCaller, sum);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(Future_Known)->Arg(0)->Arg(1);

void StdPromise_Known(benchmark::State& state) {
  int64_t sum = 0;
  Report report(state, 0);
  for (auto _ : state) {
    std::promise<int> promise;
    promise.set_value(static_cast<int>(sum & 1));
    sum += promise.get_future().get() + 1;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(StdPromise_Known);

}  // namespace
