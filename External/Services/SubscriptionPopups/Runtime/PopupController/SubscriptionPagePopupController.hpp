#pragma once
#include <memory>
#include <string_view>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/IPopupController.hpp"
#include "engine/core/Behaviour.hpp"

// The page-popup controller, on the root of the template "SubscriptionPopupController". Main thread only.
class SubscriptionPagePopupController : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SubscriptionPagePopupController";

  // Builds the controller's runtime part, a new handle on every call.
  std::shared_ptr<IPopupController> Initialize(KidLockRef kidLock);
};
