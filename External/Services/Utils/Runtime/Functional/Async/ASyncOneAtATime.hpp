#pragma once
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "support/IDisposable.hpp"

namespace Fablet::core::concurrent {

template <class A = void, class B = void>
class ASyncNAtATimeQueue;

namespace detail {
// Inside a catch block: logs why a waiting request could not start.
void LogWaitingRequestFailure();
}  // namespace detail

// The static class `ASyncNAtATimeQueue`: its factories.
template <>
struct ASyncNAtATimeQueue<void, void> {
  // Tasks that return their own future.
  template <class T, class F, class FB = std::decay_t<std::invoke_result_t<F&, const T&>>>
    requires IsFuture<FB>
  static std::shared_ptr<ASyncNAtATimeQueue<T, FutureValueOf<FB>>> A(F execute, uint16_t maxTasks = 1) {
    return std::make_shared<ASyncNAtATimeQueue<T, FutureValueOf<FB>>>(maxTasks, std::move(execute));
  }
  // Tasks that complete a promise: each runs inside Future<>::Async.
  template <class T, class R, class F>
    requires std::invocable<F&, const T&, const std::shared_ptr<Promise<R>>&>
  static std::shared_ptr<ASyncNAtATimeQueue<T, R>> A(F execute, uint16_t maxTasks = 1) {
    return std::make_shared<ASyncNAtATimeQueue<T, R>>(maxTasks, [execute = std::move(execute)](const T& p) mutable {
      return Future<>::Async<R>([&](const std::shared_ptr<Promise<R>>& promise) { std::invoke(execute, p, promise); });
    });
  }
};

// Runs tasks (A to Future<B>) at most maxTasks at once; further requests wait and start first in,
// first out, as running tasks complete. Callers get a future of the result either way. Held by
// shared_ptr: its callbacks refer back to it weakly.
//
// When a task completes, the queue hears of it before the task's caller does, so the next request has
// started by then. A task whose future never completes holds its slot for ever. Dispose drops the
// queue's subscriptions: running tasks are no longer seen completing and waiting requests never start.
//
// An execute that throws gives its slot back. Called from Enqueue, its exception reaches the caller;
// for a waiting request it is logged, that request never completes, and the next one starts.
template <class A, class B>
class ASyncNAtATimeQueue final : public virtual Support::IDisposable,
                                 public std::enable_shared_from_this<ASyncNAtATimeQueue<A, B>> {
 public:
  using Execute = std::function<Future<B>(const A&)>;

  ASyncNAtATimeQueue(uint32_t maxTasks, Execute execute)
      : tracker(reactive::DisposableTracker::New(
            data::CallerData("tracker", "./External/Services/Utils/Runtime/Functional/Async/ASyncOneAtATime", 35))),
        maxTasks(maxTasks),
        execute(std::move(execute)) {}

  // The task's own future when a slot is free; otherwise a future its turn will complete.
  Future<B> Enqueue(A p) {
    if (running_ < maxTasks) return RunTask(p);
    std::shared_ptr<Promise<B>> promise;
    Future<B> future = Future<>::Async(promise);
    queue.push_back(QueueEntry{std::move(p), std::move(promise)});
    return future;
  }

  // Tasks started and not yet seen completing.
  uint32_t running() const { return running_; }
  uint32_t queued() const { return static_cast<uint32_t>(queue.size()); }

  void Dispose() override { tracker->Dispose(); }

 private:
  struct QueueEntry {
    A p;
    std::shared_ptr<Promise<B>> promise;
  };

  static data::CallerData QueueCaller(std::string_view memberName, int32_t lineNumber) {
    return data::CallerData(memberName, "./External/Services/Utils/Runtime/Functional/Async/ASyncOneAtATime",
                            lineNumber);
  }

  // Takes a slot and runs execute; a throw gives the slot back.
  Future<B> Start(const A& p) {
    ++running_;
    try {
      return execute(p);
    } catch (...) {
      --running_;
      throw;
    }
  }

  Future<B> RunTask(const A& p) {
    Future<B> future = Start(p);
    WatchCompletion(future);
    return future;
  }

  void WatchCompletion(const Future<B>& future) {
    Watch(
        future,
        [owner = this->weak_from_this()](const B&) {
          if (auto self = owner.lock()) self->TaskCompleted();
        },
        QueueCaller("RunTask", 66));
  }

  void TaskCompleted() {
    --running_;
    while (!queue.empty()) {
      QueueEntry entry = std::move(queue.front());
      queue.pop_front();
      Future<B> future;
      try {
        future = Start(entry.p);
      } catch (...) {
        detail::LogWaitingRequestFailure();
        continue;
      }
      WatchCompletion(future);
      Watch(
          future, [promise = std::move(entry.promise)](const B& b) { promise->Complete(b); },
          QueueCaller("TaskCompleted", 60));
      return;
    }
  }

  // Subscribes under the tracker; a subscription that has done its work leaves the tracker again, so a
  // long-lived queue does not pile up finished handles.
  template <class F>
  void Watch(const Future<B>& future, F callback, data::CallerData caller) {
    auto handle = std::make_shared<std::shared_ptr<reactive::ISubscription>>();
    std::weak_ptr<reactive::DisposableTracker> owner = tracker;
    auto subscription = future.Subscribe(
        [callback = std::move(callback), handle, owner](const B& b) mutable {
          if (auto tracking = owner.lock(); tracking && *handle) tracking->Untrack(*handle);
          handle->reset();
          callback(b);
        },
        caller);
    if (!subscription->isSubscribed()) return;  // ran at once, or never will
    *handle = subscription;
    tracker->Track(std::move(subscription));
  }

  std::shared_ptr<reactive::DisposableTracker> tracker;
  std::deque<QueueEntry> queue;
  uint32_t maxTasks;
  Execute execute;
  uint32_t running_ = 0;
};

}  // namespace Fablet::core::concurrent
