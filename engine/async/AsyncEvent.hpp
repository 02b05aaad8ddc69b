#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/AsyncBroadcast.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "support/IDisposable.hpp"

namespace Engine {

// An asynchronous trigger: Invoke hands the value to every subscribed callable and every awaiting
// task before it returns; values invoked while one is being delivered follow it in order. Main
// thread only.
template <class T>
class AsyncEvent {
 public:
  AsyncEvent() = default;
  AsyncEvent(const AsyncEvent&) = delete;
  AsyncEvent& operator=(const AsyncEvent&) = delete;

  void Invoke(T value) {
    auto events = events_;  // a subscriber may destroy this event
    events->Publish(std::move(value));
  }
  // fn gets each value invoked from now on, until the handle is disposed or the token cancelled.
  std::shared_ptr<Support::IDisposable> Subscribe(std::function<void(const T&)> fn, CancellationToken token = {}) {
    return events_->Subscribe(std::move(fn), std::move(token));
  }
  // The next value invoked. A cancelled wait ends at the next update-phase continuation with
  // OperationCanceledError.
  Task<T> WaitAsync(CancellationToken token = {}) { return events_->WaitAsync(std::move(token)); }

 private:
  std::shared_ptr<detail::AsyncBroadcast<T>> events_ = std::make_shared<detail::AsyncBroadcast<T>>();
};

}  // namespace Engine
