/*
 * Connects a button's click to the privacy-policy page. Initialize builds an Init, whose
 * constructor does the wiring: it logs and stops if the button or the controller is missing, and
 * otherwise adds the click listener.
 */
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPolicyButton.hpp"

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::IntroPrivacyPolicy {

IntroPrivacyPolicyButton::Init::Init(IntroPrivacyPolicyButton& backing,
                                     std::shared_ptr<SubscriptionPagePopupController::Init> popupController)
    : popupController_(std::move(popupController)) {
  if (!backing._button) {
    Log::Error("IntroPrivacyPolicyButton: " + backing.gameObject()->name() + " has no button");
    return;
  }
  // Tests the member because the parameter has already been moved from.
  if (!popupController_) {
    Log::Error("IntroPrivacyPolicyButton: no page controller; the button opens nothing");
    return;
  }
  // The listener holds its own shared reference to the controller, so the returned Init may be
  // dropped without breaking the button.
  backing._button->onClick().AddListener(Engine::EngineEvent<>::Listener([controller = popupController_] {
    controller
        ->ShowPopup(SubscriptionPagePopupType::PrivacyPolicy, SubscriptionPagePopup::Action::None,
                    SubscriptionPagePopup::Action::None)
        .Forget();
  }));
}

IntroPrivacyPolicyButton::Init IntroPrivacyPolicyButton::Initialize(
    std::shared_ptr<SubscriptionPagePopupController::Init> popupController) {
  // Each call adds another listener, so initialize a button once; after two calls one click would
  // ask for the page twice.
  return Init(*this, std::move(popupController));
}

void IntroPrivacyPolicyButton::VisitFields(Engine::FieldVisitor& v) { v("_button", _button); }

}  // namespace Quillon::Services::IntroPrivacyPolicy
