#pragma once
#include "External/Services/Kidlock/Runtime/IKidLock.hpp"

// The page-popup controller handle: shows one page popup at a time, behind the parental gate.
class IPopupController {
 public:
  virtual ~IPopupController() = default;
  virtual const KidLockRef& kidLock() const = 0;
};
