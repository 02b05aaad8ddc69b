/*
 * Runs the privacy notice as a popup with a bool result: true when the privacy page was asked for,
 * false when the notice was just closed. Show wraps the notice with ToPopup, hands the wrapper to
 * PopupManager and subscribes to its final result. The wrapper's callbacks reset the notice, bind
 * its buttons, play its timeline and, on closing, record it as shown and play backwards. The
 * result then decides whether the caller's action runs directly or goes along to the privacy page.
 */
#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"

#include <string>
#include <utility>

#include "External/Services/Popups/Runtime/PopupManager.PopupWrapper.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::IntroPrivacyPopup {

namespace {

using Fablet::core::concurrent::Future;
using Functional::Option;
using Functional::Unit;
using Popups::PopupManager;
using Utils::Ui::UIButton;

void Bind(const Engine::Handle<UIButton>& button, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
          std::function<void()> onClick) {
  if (button) button->Apply(UIButton::Data(std::move(onClick)), tracker);
}

}  // namespace

std::shared_ptr<Utils::IStoredValue<bool>> IntroPrivacyPopup::wasShown() {
  // Set to true by the closing callback in ToPopup. Show does not read it, so whether the notice
  // is due is for the caller to decide.
  return Utils::PrefVal::Bool(std::string(WAS_SHOWN_KEY), false);
}

IntroPrivacyPopup::Init IntroPrivacyPopup::Initialize(
    std::shared_ptr<SubscriptionPagePopupController::Init> popupController) {
  return Init(Engine::Handle<IntroPrivacyPopup>(this), std::move(popupController));
}

void IntroPrivacyPopup::Awake() {
  const std::string name = gameObject()->name();
  if (!_closeButton || !_background || !_showPrivacyButton)
    Log::Error("IntroPrivacyPopup: the notice " + name + " lacks one of its buttons");
  if (!_tweenShow) Log::Error("IntroPrivacyPopup: the notice " + name + " has no show timeline; it shows at once");
  // Holds the notice at the start of its timeline until the popup opens and plays it.
  ResetTimeline();
}

void IntroPrivacyPopup::ResetTimeline() {
  if (_tweenShow) _tweenShow->manager()->stopAndResetToStart();
}

Future<Unit> IntroPrivacyPopup::PlayTimeline(bool forwards) {
  // With no timeline the future is already complete, so opening and closing go on without a wait.
  if (!_tweenShow) return Fablet::core::concurrent::Future<>::unit;
  return Functional::Extensions::PlayToEnd(_tweenShow->manager(), forwards);
}

void IntroPrivacyPopup::SetBackgroundActive(bool active) {
  if (_background) _background->gameObject()->SetActive(active);
}

void IntroPrivacyPopup::VisitFields(Engine::FieldVisitor& v) {
  v("_closeButton", _closeButton);
  v("_background", _background);
  v("_showPrivacyButton", _showPrivacyButton);
  v("_tweenShow", _tweenShow);
}

IntroPrivacyPopup::Init::Init(Engine::Handle<IntroPrivacyPopup> backing,
                              std::shared_ptr<SubscriptionPagePopupController::Init> popupController)
    : backing(std::move(backing)), popupController(std::move(popupController)) {}

std::shared_ptr<PopupManager::PopupWrapper<bool>> IntroPrivacyPopup::Init::ToPopup() {
  // The callbacks capture this handle, not the Init, because the popup may outlive both the Init
  // and the notice.
  const Engine::Handle<IntroPrivacyPopup> notice = backing;
  return std::make_shared<PopupManager::PopupWrapper<bool>>(
      "IntroPrivacyPopup",
      [notice] {
        if (notice) notice->ResetTimeline();
      },
      [notice](const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
               std::function<void(const bool&)> close) {
        if (!notice) return Fablet::core::concurrent::Future<>::unit;
        Bind(notice->_closeButton, tracker, [close] { close(false); });
        Bind(notice->_background, tracker, [close] { close(false); });
        // Only this button yields true; the close button and the background both yield false.
        Bind(notice->_showPrivacyButton, tracker, [close] { close(true); });
        notice->SetBackgroundActive(true);
        return notice->PlayTimeline(true);
      },
      [notice](const Option<bool>&) {
        // Stored before the handle test, so the notice counts as shown even if its object is
        // already gone, and whatever the result was.
        wasShown()->set_value(true);
        if (!notice) return Fablet::core::concurrent::Future<>::unit;
        // Switched off before the reverse play, so the background takes no more clicks while the
        // notice leaves.
        notice->SetBackgroundActive(false);
        return notice->PlayTimeline(false);
      },
      false);
}

void IntroPrivacyPopup::Init::Show(std::function<void()> actionOnClose) {
  // Calling an empty std::function throws, so a missing action becomes one that does nothing.
  if (!actionOnClose) actionOnClose = [] {};
  const Engine::Handle<PopupManager>& manager = PopupManager::Instance();
  if (!manager) {
    Log::Error("IntroPrivacyPopup: no PopupManager; the notice is skipped");
    // The action still runs, so a caller that continues from it is not left waiting.
    actionOnClose();
    return;
  }
  std::shared_ptr<PopupManager::PopupWrapper<bool>> popup = ToPopup();
  manager->ShowPopupNewSystem(popup);
  // A local copy for the subscription, which can run after Show has returned and this Init is
  // gone.
  const Engine::Handle<IntroPrivacyPopup> notice = backing;
  popup->finalResultFuture().Subscribe([notice, controller = popupController, actionOnClose](const bool& showPrivacy) {
    // With true and a controller, the action travels with the page request instead of running
    // here. With false, or with no controller, it runs in the else branch, so the caller's flow
    // continues either way.
    if (showPrivacy && controller)
      controller
          ->ShowPopup(SubscriptionPagePopupType::PrivacyPolicy, SubscriptionPagePopup::Action::None,
                      SubscriptionPagePopup::Action::Some(actionOnClose))
          .Forget();
    else {
      if (showPrivacy) Log::Error("IntroPrivacyPopup: no page controller for the privacy page");
      actionOnClose();
    }
    // Done after either branch, without waiting for the privacy page.
    if (notice) Engine::Object::Destroy(notice->gameObject());
  });
}

}  // namespace Quillon::Services::IntroPrivacyPopup
