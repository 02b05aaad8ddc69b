// Event delivery of Observable (through Subject2) side by side with libsigc++ 3 and Boost.Signals2:
// one submit or emit to 1, 10 and 100 subscribers doing the same work, and one subscribe plus
// unsubscribe. Compare per-subscriber costs at 100 subscribers.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <memory>
#include <sigc++/signal.h>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::Subject2;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

// The subject is made as the library makes its own, deferring its destruction while it delivers.
void ObservableSubmit(benchmark::State& state) {
  Engine::ScopedContext context;
  // The subject, tracker and subscriptions are set up before the loop, so the timing covers
  // delivery alone.
  auto subject = Fablet::core::reactive::MakeDeferringDestruction<Subject2<int>>();
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  // The callback adds to sum through a reference, so sum has to stay alive for as long as values
  // are submitted.
  for (int64_t i = 0; i < state.range(0); ++i) Ops::Subscribe(subject, tracker, [&sum](const int& v) { sum += v; });
  int value = 0;
  for (auto _ : state) {
    // The value changes with each submit, so the additions cannot be folded into a constant. With
    // 10 subscribers, three submits bring sum to 10 * (1 + 2 + 3) = 60.
    subject->Submit(++value);
    benchmark::DoNotOptimize(sum);
  }
  // kIsRate divides the deliveries by the measured time and kInvert takes the reciprocal, leaving
  // seconds per delivery. For example, 1,000 submits to 100 subscribers in 1 ms are 100,000
  // deliveries, or 1e-8 s (10 ns) each.
  state.counters["perSubscriber_ns"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tracker->Dispose();
}

void SigcEmit(benchmark::State& state) {
  sigc::signal<void(int)> signal;
  int64_t sum = 0;
  // Dropping the returned connection does not disconnect the slot.
  for (int64_t i = 0; i < state.range(0); ++i) signal.connect([&sum](int v) { sum += v; });
  int value = 0;
  for (auto _ : state) {
    signal.emit(++value);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["perSubscriber_ns"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Signals2Emit(benchmark::State& state) {
  // The default signal type locks a mutex even when used from one thread, and that cost is part of
  // the result.
  boost::signals2::signal<void(int)> signal;
  int64_t sum = 0;
  // The result is a plain connection, not a scoped_connection, so discarding it leaves the slot
  // connected.
  for (int64_t i = 0; i < state.range(0); ++i) signal.connect([&sum](int v) { sum += v; });
  int value = 0;
  for (auto _ : state) {
    signal(++value);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["perSubscriber_ns"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// With 10 other subscribers present, as a stream usually has some.
void ObservableSubscribeUnsubscribe(benchmark::State& state) {
  Engine::ScopedContext context;
  // Nothing is submitted in this benchmark, so the subject needs no deferred destruction. For the
  // same reason sum stays 0 and no callback work is timed.
  auto subject = std::make_shared<Subject2<int>>();
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(subject, tracker, [&sum](const int& v) { sum += v; });
  for (auto _ : state) {
    // The new subscription is removed in the same iteration, so the subject goes from 10
    // subscribers to 11 and back, and the cost does not grow with the iteration count.
    auto subscription = Ops::Subscribe(subject, tracker, [&sum](const int& v) { sum += v; });
    subscription->Unsubscribe();
  }
  tracker->Dispose();
}

void SigcConnectDisconnect(benchmark::State& state) {
  sigc::signal<void(int)> signal;
  int64_t sum = 0;
  // The same 10 standing subscribers as in the Observable case, connected outside the timing.
  for (int i = 0; i < 10; ++i) signal.connect([&sum](int v) { sum += v; });
  for (auto _ : state) {
    auto connection = signal.connect([&sum](int v) { sum += v; });
    connection.disconnect();
  }
}

void Signals2ConnectDisconnect(benchmark::State& state) {
  boost::signals2::signal<void(int)> signal;
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) signal.connect([&sum](int v) { sum += v; });
  for (auto _ : state) {
    // Building the slot from the lambda is timed along with connecting and disconnecting it.
    auto connection = signal.connect([&sum](int v) { sum += v; });
    connection.disconnect();
  }
}

// The argument arrives as state.range(0), the subscriber count. The three delivery benchmarks use
// the same counts so that their rows can be compared.
BENCHMARK(ObservableSubmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(SigcEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(Signals2Emit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(ObservableSubscribeUnsubscribe);
BENCHMARK(SigcConnectDisconnect);
BENCHMARK(Signals2ConnectDisconnect);

}  // namespace
