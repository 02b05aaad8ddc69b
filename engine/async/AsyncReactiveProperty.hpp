#pragma once
#include <memory>
#include <utility>

#include "engine/async/ReadOnlyAsyncReactiveProperty.hpp"

namespace Engine {

// A current value that tasks can await and callables subscribe to. Every write is a change, equal
// values included, and reaches the awaiters and subscribers before set_value returns; writes made
// while one is being delivered follow it in order. Main thread only.
template <class T>
class AsyncReactiveProperty : public ReadOnlyAsyncReactiveProperty<T> {
 public:
  explicit AsyncReactiveProperty(T initial = T{})
      : ReadOnlyAsyncReactiveProperty<T>(std::make_shared<detail::AsyncPropertyState<T>>(std::move(initial))) {}
  AsyncReactiveProperty(const AsyncReactiveProperty&) = delete;
  AsyncReactiveProperty& operator=(const AsyncReactiveProperty&) = delete;

  void set_value(T value) {
    auto state = this->state_;  // a subscriber may destroy this property
    state->value = value;
    state->changes->Publish(std::move(value));
  }
  ReadOnlyAsyncReactiveProperty<T> ReadOnly() const { return *this; }
};

}  // namespace Engine
