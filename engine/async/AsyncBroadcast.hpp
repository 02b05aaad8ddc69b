#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/NextUpdate.hpp"
#include "engine/async/OnMainThread.hpp"
#include "engine/async/Task.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Contain.hpp"
#include "support/IDisposable.hpp"
#include "support/MainThread.hpp"

namespace Engine::detail {

// Ends a subscription when disposed; dropping it without Dispose keeps the subscription.
class Unsubscriber final : public Support::IDisposable {
 public:
  explicit Unsubscriber(std::function<void()> remove) : remove_(std::move(remove)) {}
  void Dispose() override;

 private:
  std::function<void()> remove_;
};

// Values published to subscribers and awaiting tasks, behind AsyncEvent and AsyncReactiveProperty.
// Each gets the values published after it registered. Deliveries are first-in first-out: a value
// published while one is being delivered is delivered after it, in a loop, never nested. A throwing
// subscriber is written to the console and the others still run. Main thread only; cancellation may
// come from any thread.
template <class T>
class AsyncBroadcast : public std::enable_shared_from_this<AsyncBroadcast<T>> {
 public:
  AsyncBroadcast() : queue_(Context::Current().mainThreadQueue()) {}

  void Publish(T value) {
    SUPPORT_ASSERT_MAIN_THREAD();
    pending_.emplace_back(++version_, std::move(value));
    if (delivering_) return;
    auto self = this->shared_from_this();
    delivering_ = true;
    while (!pending_.empty()) {
      auto [version, next] = std::move(pending_.front());
      pending_.pop_front();
      Deliver(version, next);
    }
    delivering_ = false;
  }

  // The next value published. A cancelled wait ends at the next update-phase continuation with
  // OperationCanceledError.
  Task<T> WaitAsync(CancellationToken token) {
    SUPPORT_ASSERT_MAIN_THREAD();
    auto task = std::make_shared<TaskState<T>>();
    uint64_t id = ++lastId_;
    waiters_.push_back({id, version_, task, {}});
    std::weak_ptr<AsyncBroadcast> weak = this->weak_from_this();
    CancellationRegistration registration = token.Register([queue = queue_, weak, id] {
      OnMainThread(queue, [weak, id] {
        if (!weak.lock()) return;
        AtNextUpdate([weak, id] {
          if (auto self = weak.lock()) self->DropWaiter(id);
        });
      });
    });
    for (Waiter& waiter : waiters_)
      if (waiter.id == id) waiter.registration = registration;
    return TaskAccess::Make(std::move(task));
  }

  // fn gets every value published from now on, until the handle is disposed or the token cancelled.
  std::shared_ptr<Support::IDisposable> Subscribe(std::function<void(const T&)> fn, CancellationToken token) {
    SUPPORT_ASSERT_MAIN_THREAD();
    std::weak_ptr<AsyncBroadcast> weak = this->weak_from_this();
    uint64_t id = ++lastId_;
    auto handle = std::make_shared<Unsubscriber>([weak, id] {
      if (auto self = weak.lock()) self->DropSubscriber(id);
    });
    if (token.IsCancellationRequested() || !fn) return handle;
    subscribers_.push_back({id, version_, std::move(fn), {}});
    CancellationRegistration registration = token.Register([queue = queue_, weak, id] {
      OnMainThread(queue, [weak, id] {
        if (auto self = weak.lock()) self->DropSubscriber(id);
      });
    });
    for (Subscriber& subscriber : subscribers_)
      if (subscriber.id == id) subscriber.registration = registration;
    return handle;
  }

 private:
  struct Waiter {
    uint64_t id;
    uint64_t after;  // the version it registered at
    std::shared_ptr<TaskState<T>> task;
    CancellationRegistration registration;
  };
  struct Subscriber {
    uint64_t id;
    uint64_t after;
    std::function<void(const T&)> fn;
    CancellationRegistration registration;
  };

  void Deliver(uint64_t version, const T& value) {
    std::vector<Waiter> due;
    auto firstDue = std::stable_partition(waiters_.begin(), waiters_.end(),
                                          [version](const Waiter& w) { return w.after >= version; });
    due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(waiters_.end()));
    waiters_.erase(firstDue, waiters_.end());
    for (Waiter& waiter : due) {
      waiter.registration.Dispose();
      waiter.task->TrySucceed(value);
    }
    std::vector<uint64_t> receivers;
    for (const Subscriber& subscriber : subscribers_)
      if (subscriber.after < version) receivers.push_back(subscriber.id);
    for (uint64_t id : receivers) {
      auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
      if (it == subscribers_.end()) continue;  // removed by an earlier receiver
      std::function<void(const T&)> fn = it->fn;
      Contain(nullptr, [&] { fn(value); });
    }
  }

  void DropWaiter(uint64_t id) {
    auto it = std::find_if(waiters_.begin(), waiters_.end(), [id](const Waiter& w) { return w.id == id; });
    if (it == waiters_.end()) return;
    std::shared_ptr<TaskState<T>> task = std::move(it->task);
    waiters_.erase(it);
    task->TryComplete(TaskStatus::Canceled);
  }

  void DropSubscriber(uint64_t id) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
    if (it == subscribers_.end()) return;
    it->registration.Dispose();
    subscribers_.erase(it);
  }

  std::shared_ptr<MainThreadQueue> queue_;
  std::deque<std::pair<uint64_t, T>> pending_;
  std::vector<Waiter> waiters_;
  std::vector<Subscriber> subscribers_;
  uint64_t version_ = 0;
  uint64_t lastId_ = 0;
  bool delivering_ = false;
};

}  // namespace Engine::detail
