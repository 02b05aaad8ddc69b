#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/Exceptions.hpp"

// Addition: the generic object pool that the pools of this namespace stand on.
namespace Quillon::Services::Collections {

template <class T>
class ObjectPool;

// The pool's handle for one borrowed object: disposing it returns the object. A value; copies refer
// to the same object, so exactly one of them is disposed. Returning to a pool that has gone away
// (its engine context ended) just drops the object.
template <class T>
class PooledObject {
 public:
  PooledObject(T value, std::weak_ptr<ObjectPool<T>> pool) : value_(std::move(value)), pool_(std::move(pool)) {}
  void Dispose() const {
    if (auto pool = pool_.lock()) pool->Release(value_);
  }

 private:
  T value_;
  std::weak_ptr<ObjectPool<T>> pool_;
};

// Lends reusable objects: hands out an idle one, or a new one when none is idle, and keeps returned
// ones idle up to `maxSize`. Objects are compared by value (for shared pointers: by identity) in the
// duplicate-return check. One thread at a time.
template <class T>
class ObjectPool final : public std::enable_shared_from_this<ObjectPool<T>> {
 public:
  using Action = std::function<void(T&)>;

  struct Settings {
    std::function<T()> createFunc;
    Action actionOnGet;      // may be empty
    Action actionOnRelease;  // may be empty
    Action actionOnDestroy;  // may be empty
    bool collectionCheck = true;
    int32_t defaultCapacity = 10;
    int32_t maxSize = 10000;
  };

  explicit ObjectPool(Settings settings) : settings_(std::move(settings)) {
    idle_.reserve(static_cast<std::size_t>(std::max(settings_.defaultCapacity, 0)));
  }

  PooledObject<T> Get(T& element) {
    element = Get();
    return PooledObject<T>(element, this->weak_from_this());
  }
  T Get() {
    T element;
    if (idle_.empty()) {
      element = settings_.createFunc();
    } else {
      element = std::move(idle_.back());
      idle_.pop_back();
    }
    Run(settings_.actionOnGet, element);
    return element;
  }

  // Throws InvalidOperationException when the check is on and the object is already idle.
  void Release(T element) {
    if (settings_.collectionCheck && std::find(idle_.begin(), idle_.end(), element) != idle_.end())
      throw Support::InvalidOperationException("The object was already returned to the pool.");
    Run(settings_.actionOnRelease, element);
    if (static_cast<int32_t>(idle_.size()) < settings_.maxSize)
      idle_.push_back(std::move(element));
    else
      Run(settings_.actionOnDestroy, element);
  }

  int32_t countInactive() const { return static_cast<int32_t>(idle_.size()); }

 private:
  static void Run(const Action& action, T& element) {
    if (action) action(element);
  }

  Settings settings_;
  std::vector<T> idle_;
};

}  // namespace Quillon::Services::Collections
