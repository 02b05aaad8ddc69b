#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/AsyncBroadcast.hpp"
#include "engine/async/CancellationToken.hpp"
#include "support/IDisposable.hpp"

namespace Engine {

// The later values of an async reactive property, its current value excluded (WithoutCurrent()).
// An addition of ours: the sequence the property hands out for subscribing.
template <class T>
class AsyncPropertyChanges {
 public:
  explicit AsyncPropertyChanges(std::shared_ptr<detail::AsyncBroadcast<T>> changes) : changes_(std::move(changes)) {}

  // fn gets each later value as it is set, until the handle is disposed or the token cancelled.
  std::shared_ptr<Support::IDisposable> Subscribe(std::function<void(const T&)> fn, CancellationToken token = {}) const {
    return changes_->Subscribe(std::move(fn), std::move(token));
  }

 private:
  std::shared_ptr<detail::AsyncBroadcast<T>> changes_;
};

}  // namespace Engine
