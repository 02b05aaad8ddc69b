#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/async/Phase.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Time.hpp"
#include "support/ElementOf.hpp"

// The future and async-task bridges of the static class `Extensions`.
namespace Quillon::Services::Functional::Extensions {

// What PlayToEnd needs of a tween manager: `onEnd()`, the stream that gets one event when a run
// reaches its end, and `play(forwards)`, which starts a run without raising that event itself.
template <class T>
concept TweenManagerInterface = requires(T& t, bool forwards) {
  t.onEnd();
  t.play(forwards);
};

namespace detail {
inline constexpr std::string_view kExtensionsFile = "./External/Services/Utils/Runtime/Functional/Extensions";

inline constexpr Fablet::core::data::CallerData ExtensionsCaller(std::string_view member, int32_t line) {
  return Fablet::core::data::CallerData(member, kExtensionsFile, line);
}

template <class A>
Engine::Task<void> CompleteFromTask(Engine::Task<A> task,
                                    std::shared_ptr<Fablet::core::concurrent::Promise<A>> promise) {
  A result = co_await task;
  promise->Complete(std::move(result));
}

inline Engine::Task<void> CompleteFromTask(Engine::Task<void> task,
                                           std::shared_ptr<Fablet::core::concurrent::Promise<Unit>> promise) {
  co_await task;
  promise->Complete(Unit::_);
}

// Looks at the future once per time-update phase; resumes only from the frame loop.
template <class A>
Engine::Task<A> PollFuture(Fablet::core::concurrent::Future<A> ftr) {
  while (true) {
    auto value = ftr.value();
    if (value.isSome()) co_return value.unsafeGet();
    co_await Engine::Async::Yield(Engine::Async::Phase::TimeUpdate);
  }
}

template <class A>
Engine::Task<Option<A>> PollFuture(Fablet::core::concurrent::Future<A> ftr, float timeout) {
  const float start = Engine::Time::time();
  while (true) {
    auto value = ftr.value();
    if (value.isSome()) co_return value;
    co_await Engine::Async::Yield(Engine::Async::Phase::TimeUpdate);
    if (timeout > 0 && Engine::Time::time() - start > timeout) co_return ftr.value();
  }
}

template <class A>
std::pair<Fablet::core::concurrent::Future<A>, std::shared_ptr<Fablet::core::concurrent::Promise<A>>> Pending() {
  auto heap = std::make_shared<Fablet::core::concurrent::FutureImpl<A>>();
  return {Fablet::core::concurrent::Future<A>(std::shared_ptr<Fablet::core::concurrent::IHeapFuture<A>>(heap)), heap};
}
}  // namespace detail

// Completed inside the task's continuation; a failed or cancelled task leaves the future pending and
// its failure goes to the task library's unobserved-exception report.
template <class A>
  requires(!std::is_void_v<A>)
Fablet::core::concurrent::Future<A> ToFuture(Engine::Task<A> task) {
  auto [future, promise] = detail::Pending<A>();
  detail::CompleteFromTask(std::move(task), std::move(promise)).Forget();
  return future;
}

inline Fablet::core::concurrent::Future<Unit> ToFuture(Engine::Task<void> task) {
  auto [future, promise] = detail::Pending<Unit>();
  detail::CompleteFromTask(std::move(task), std::move(promise)).Forget();
  return future;
}

// The first event delivered after the call; a reactive value completes it during the call. Until that
// event a derived stream stays attached, which keeps it and its source alive.
template <class Src, class A = Support::ElementOf<Fablet::core::reactive::IRxObservable2, Src>>
Fablet::core::concurrent::Future<A> ToFuture(const std::shared_ptr<Src>& obs) {
  auto [future, promise] = detail::Pending<A>();
  Fablet::core::reactive::ObservableSubscribeOps::subscribeForOneEvent(
      obs, Fablet::core::reactive::NoOpDisposableTracker::instance,
      [promise = std::move(promise)](const A& a) { promise->Complete(a); });
  return future;
}

// A future that can never complete gives a task that never completes, without polling.
template <class A>
Engine::Task<A> ToAsyncTask(const Fablet::core::concurrent::Future<A>& ftr) {
  if (ftr.type() == Fablet::core::concurrent::FutureType::Unfulfilled) return Engine::TaskCompletionSource<A>().Task();
  return detail::PollFuture(ftr);
}

// Some(value) when the future completes in time, else None once more than `timeout` seconds of
// scaled game time have passed; a timeout of 0 or less waits without limit.
template <class A>
Engine::Task<Option<A>> ToAsyncTask(const Fablet::core::concurrent::Future<A>& ftr, float timeout) {
  if (ftr.type() == Fablet::core::concurrent::FutureType::Unfulfilled && timeout <= 0)
    return Engine::TaskCompletionSource<Option<A>>().Task();
  return detail::PollFuture(ftr, timeout);
}

// One run of the manager's timeline: completes at its next end event. A run that never ends leaves
// the future pending and holds nothing back: the waiting subscriber sits straight on the manager's end
// stream, so it goes with the manager. (A derived stream in between would hold that stream while
// attached, and with it the subscriber and the future, after the manager had gone.)
template <TweenManagerInterface T>
Fablet::core::concurrent::Future<Unit> PlayToEnd(const std::shared_ptr<T>& t, bool forwards) {
  auto [future, promise] = detail::Pending<Unit>();
  Fablet::core::reactive::ObservableSubscribeOps::subscribeForOneEvent(
      Support::NotNull(t)->onEnd(), Fablet::core::reactive::NoOpDisposableTracker::instance,
      [promise = std::move(promise)](const auto&) { promise->Complete(Unit::_); });
  t->play(forwards);
  return future;
}

template <class A>
Fablet::core::concurrent::Future<Unit> DiscardValue(const Fablet::core::concurrent::Future<A>& f) {
  return f.DiscardValue();
}

// The pair holds f1's value first, whichever completes first.
template <class A, class B>
Fablet::core::concurrent::Future<std::pair<A, B>> Both(const Fablet::core::concurrent::Future<A>& f1,
                                                       const Fablet::core::concurrent::Future<B>& f2) {
  struct Record {
    bool done1 = false;
    A result1{};
    bool done2 = false;
    std::shared_ptr<Fablet::core::concurrent::Promise<std::pair<A, B>>> promise;
    B result2{};
  };
  auto [future, promise] = detail::Pending<std::pair<A, B>>();
  auto record = std::make_shared<Record>();
  record->promise = std::move(promise);
  f1.Subscribe(
      [record](const A& a) {
        record->done1 = true;
        record->result1 = a;
        if (record->done2) record->promise->TryComplete({record->result1, record->result2});
      },
      detail::ExtensionsCaller("Both", __LINE__));
  f2.Subscribe(
      [record](const B& b) {
        record->done2 = true;
        record->result2 = b;
        if (record->done1) record->promise->TryComplete({record->result1, record->result2});
      },
      detail::ExtensionsCaller("Both", __LINE__));
  return future;
}

// Reads fs once and stores each value at its future's index.
template <std::ranges::input_range R, class FA = std::ranges::range_value_t<R>,
          class A = std::decay_t<decltype(std::declval<FA>().value().unsafeGet())>>
  requires std::same_as<FA, Fablet::core::concurrent::Future<A>>
Fablet::core::concurrent::Future<std::shared_ptr<const std::vector<A>>> WhenAll(R&& fs) {
  using List = std::shared_ptr<const std::vector<A>>;
  struct Record {
    std::vector<A> results;
    int32_t done = 0;
    std::shared_ptr<Fablet::core::concurrent::Promise<List>> promise;
  };
  std::vector<FA> futures;
  for (auto&& f : fs) futures.push_back(f);
  auto [future, promise] = detail::Pending<List>();
  auto record = std::make_shared<Record>();
  record->results.resize(futures.size());
  record->promise = std::move(promise);
  if (futures.empty()) {
    record->promise->TryComplete(std::make_shared<const std::vector<A>>());
    return future;
  }
  for (size_t i = 0; i < futures.size(); ++i) {
    futures[i].Subscribe(
        [record, i](const A& a) {
          record->results[i] = a;
          if (++record->done == static_cast<int32_t>(record->results.size()))
            record->promise->TryComplete(std::make_shared<const std::vector<A>>(record->results));
        },
        detail::ExtensionsCaller("WhenAll", __LINE__));
  }
  return future;
}

template <class A, std::invocable<const A&> F>
auto AndThen(const A& a, F&& fn) -> std::invoke_result_t<F&, const A&> {
  return std::invoke(fn, a);
}

}  // namespace Quillon::Services::Functional::Extensions
