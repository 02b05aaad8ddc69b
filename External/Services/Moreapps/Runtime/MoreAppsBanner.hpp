#pragma once
#include <string_view>
#include <utility>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The more-apps banner, on the root of the template "MoreAppsBanner". Main thread only.
class MoreAppsBanner : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsBanner";

  // Sets the banner up behind the parental gate.
  void Initialize(KidLockRef kidLock) { kidLock_ = std::move(kidLock); }
  const KidLockRef& kidLock() const { return kidLock_; }

 private:
  KidLockRef kidLock_;
};
