#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/AsyncBroadcast.hpp"
#include "engine/async/AsyncPropertyChanges.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Contain.hpp"
#include "support/IDisposable.hpp"

namespace Engine {

namespace detail {
template <class T>
struct AsyncPropertyState {
  explicit AsyncPropertyState(T initial) : value(std::move(initial)) {}
  T value;
  std::shared_ptr<AsyncBroadcast<T>> changes = std::make_shared<AsyncBroadcast<T>>();
};
}  // namespace detail

// A read-only view of an AsyncReactiveProperty: copies show the same property. Main thread only.
template <class T>
class ReadOnlyAsyncReactiveProperty {
 public:
  const T& value() const { return state_->value; }
  // The next value set. A cancelled wait ends at the next update-phase continuation with
  // OperationCanceledError.
  Task<T> WaitAsync(CancellationToken token = {}) const { return state_->changes->WaitAsync(std::move(token)); }
  AsyncPropertyChanges<T> WithoutCurrent() const { return AsyncPropertyChanges<T>(state_->changes); }
  // fn gets the current value at once, then each later value, until the handle is disposed or the
  // token cancelled. With a cancelled token, nothing.
  std::shared_ptr<Support::IDisposable> Subscribe(std::function<void(const T&)> fn, CancellationToken token = {}) const {
    bool live = fn && !token.IsCancellationRequested();
    auto handle = state_->changes->Subscribe(fn, std::move(token));
    if (live) Contain(nullptr, [&] { fn(state_->value); });
    return handle;
  }

 protected:
  explicit ReadOnlyAsyncReactiveProperty(std::shared_ptr<detail::AsyncPropertyState<T>> state)
      : state_(std::move(state)) {}

  std::shared_ptr<detail::AsyncPropertyState<T>> state_;
};

}  // namespace Engine
