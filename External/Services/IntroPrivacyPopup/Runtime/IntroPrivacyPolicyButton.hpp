#pragma once
#include <memory>
#include <string_view>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/IPopupController.hpp"
#include "engine/core/Behaviour.hpp"

// The intro screen's privacy-policy button, on the root of the template "IntroPrivacyPolicyButton".
// Main thread only.
class IntroPrivacyPolicyButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IntroPrivacyPolicyButton";

  // Keeps the page-popup controller through which the button's click opens the privacy-policy page.
  void Initialize(std::shared_ptr<IPopupController> controller) { controller_ = std::move(controller); }
  const std::shared_ptr<IPopupController>& controller() const { return controller_; }

 private:
  std::shared_ptr<IPopupController> controller_;
};
