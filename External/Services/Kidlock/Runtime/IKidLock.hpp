#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

// The parental gate in front of grown-up actions.
class IKidLock {
 public:
  virtual ~IKidLock() = default;
  virtual void SetAccessGrantedDelegate(std::function<void()> action) = 0;
  virtual void SetAccessDeniedDelegate(std::function<void()> action) = 0;
  // Shows the gate; the delegates run on its answer.
  virtual void InitLock() = 0;
  virtual std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isVisibleRx() const = 0;
};

// Addition: a parental gate held across frames; get() is null once the gate's component is gone.
class KidLockRef {
 public:
  KidLockRef() = default;
  template <class T>
  explicit KidLockRef(T* lock) : component_(static_cast<Engine::Component*>(lock)), lock_(lock) {}

  IKidLock* get() const { return component_.alive() ? lock_ : nullptr; }

 private:
  Engine::Handle<Engine::Component> component_;
  IKidLock* lock_ = nullptr;
};
