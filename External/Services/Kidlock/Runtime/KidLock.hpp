#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/core/Behaviour.hpp"

// The parental gate, on the root of the template "KidLock"; handed to other services as IKidLock.
// Main thread only.
class KidLock : public Engine::Behaviour, public IKidLock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "KidLock";

  KidLock();

  void SetAccessGrantedDelegate(std::function<void()> action) override { accessGranted_ = std::move(action); }
  void SetAccessDeniedDelegate(std::function<void()> action) override { accessDenied_ = std::move(action); }
  void InitLock() override;
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isVisibleRx() const override { return isVisible_; }

 private:
  std::function<void()> accessGranted_;
  std::function<void()> accessDenied_;
  std::shared_ptr<Fablet::core::reactive::IRxRef<bool>> isVisible_;
};
