#pragma once
#include <memory>
#include <string_view>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"

namespace Quillon::Services::IntroPrivacyPolicy {

// The intro screen's privacy-policy button, on the root of the template "IntroPrivacyPolicyButton":
// once initialized, each click of _button asks the page controller for the privacy-policy page.
// Main thread only.
class IntroPrivacyPolicyButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.IntroPrivacyPolicy",
                                    typeName = "IntroPrivacyPolicyButton";

  // The button's runtime part: its construction wires the button (a missing one is logged).
  class Init {
   public:
    Init(IntroPrivacyPolicyButton& backing, std::shared_ptr<SubscriptionPagePopupController::Init> popupController);
    const std::shared_ptr<SubscriptionPagePopupController::Init>& popupController() const { return popupController_; }

   private:
    std::shared_ptr<SubscriptionPagePopupController::Init> popupController_;
  };

  Init Initialize(std::shared_ptr<SubscriptionPagePopupController::Init> popupController);

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> _button;
};

}  // namespace Quillon::Services::IntroPrivacyPolicy
