#pragma once
#include <string_view>
#include <utility>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The grown-ups area, on the root of the template "GrownUps". Main thread only.
class GrownUps : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GrownUps";

  // Keeps the parental gate in front of the area.
  void Init(KidLockRef kidLock) { kidLock_ = std::move(kidLock); }
  const KidLockRef& kidLock() const { return kidLock_; }

 private:
  KidLockRef kidLock_;
};
