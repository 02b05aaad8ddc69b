#pragma once
#include <functional>

#include "engine/core/IEnumerator.hpp"
#include "engine/core/YieldValue.hpp"

namespace Engine {

// Base of waits defined by a condition. Yielded from a routine it is tested at once, then once per
// frame in the routine phase, until keepWaiting() turns false.
class CustomWait : public virtual IEnumerator {
 public:
  virtual bool keepWaiting() const = 0;
  bool MoveNext() override { return keepWaiting(); }
  YieldValue Current() const override { return {}; }
  void Reset() override {}
};

// Waits until the predicate holds.
class WaitUntil : public CustomWait {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() const override { return !predicate_(); }

 private:
  std::function<bool()> predicate_;
};

// Waits while the predicate holds.
class WaitWhile : public CustomWait {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() const override { return predicate_(); }

 private:
  std::function<bool()> predicate_;
};

}  // namespace Engine
