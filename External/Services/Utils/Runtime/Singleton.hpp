#pragma once
#include <memory>

#include "engine/context/PerEngine.hpp"

// A lazily made plain (non-component) singleton: T derives from Singleton<T> and has a public
// parameterless constructor.
template <class T>
class Singleton {
 public:
  // The one T of this engine context, made on the first read. Main thread only: nothing guards two
  // threads against making two.
  static const std::shared_ptr<T>& Instance() {
    std::shared_ptr<T>& held = instance.Get();
    if (!held) held = std::make_shared<T>();
    return held;
  }

 protected:
  Singleton() = default;

 private:
  static inline Engine::PerEngine<std::shared_ptr<T>> instance;
};
