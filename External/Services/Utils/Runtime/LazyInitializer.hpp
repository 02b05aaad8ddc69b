#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/Seq.hpp"

// A value computed by a function on its first read and returned unchanged afterwards. The function
// runs at most once: the flag is set before it runs, so a read from inside it gives the default of T,
// and when it throws, the first reader gets the exception and every later read the default. One thread
// only (no lock).
template <class T>
class LazyInitializer {
 public:
  explicit LazyInitializer(std::function<T()> initFunc) : _initializationFunc(std::move(initFunc)) {}

  // True from the moment the first read started the function.
  bool isInitialized() const { return isInitialized_; }

  T value() {
    if (!isInitialized_) {
      isInitialized_ = true;
      _initializedObject = _initializationFunc();
    }
    return _initializedObject;
  }

  // A new, not yet initialised value with the same function; the computed value is not copied.
  std::shared_ptr<LazyInitializer> DeepCopy() const { return std::make_shared<LazyInitializer>(_initializationFunc); }

  // A lazy value reports no differences: always empty.
  Support::Seq<std::string> GetDiff(const LazyInitializer& /*other*/) const { return {}; }

 private:
  std::function<T()> _initializationFunc;
  bool isInitialized_ = false;
  T _initializedObject{};
};
