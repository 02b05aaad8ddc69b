#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::IntroPrivacyPopup {

// The first-start privacy notice, on the root of the template "IntroPrivacyPopup": it shows once,
// through the popup manager, with the timeline _tweenShow played forwards to show it and backwards to
// hide it. The close button and the background _background close it; the privacy button closes it and
// opens the privacy-policy page. A missing part is a template error, logged when the notice is made;
// the notice then works without it. Main thread only.
class IntroPrivacyPopup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.IntroPrivacyPopup",
                                    typeName = "IntroPrivacyPopup";
  static constexpr std::string_view WAS_SHOWN_KEY = "introPrivacyPopupShown";

  // The notice's runtime part. Main thread only.
  class Init {
   public:
    Init(Engine::Handle<IntroPrivacyPopup> backing,
         std::shared_ptr<SubscriptionPagePopupController::Init> popupController);
    // Shows the notice through the popup manager. When it has closed: after the privacy button the
    // privacy-policy page opens and actionOnClose runs when that page is closed, else actionOnClose runs
    // at once; either way the notice's object is then destroyed. Without a popup manager (logged), or
    // a privacy page with no page controller (logged), actionOnClose runs at once.
    void Show(std::function<void()> actionOnClose);
    // The notice as a popup "IntroPrivacyPopup" whose result tells whether the privacy page was asked
    // for (false by default); its close, with any result, stores wasShown.
    std::shared_ptr<Quillon::Services::Popups::PopupManager::PopupWrapper<bool>> ToPopup();

   private:
    Engine::Handle<IntroPrivacyPopup> backing;
    std::shared_ptr<SubscriptionPagePopupController::Init> popupController;
  };

  // The stored bool under WAS_SHOWN_KEY (int 1 or 0), false when absent.
  static std::shared_ptr<Quillon::Services::Utils::IStoredValue<bool>> wasShown();

  Init Initialize(std::shared_ptr<SubscriptionPagePopupController::Init> popupController);

  // Stops the timeline at its start (hidden); logs the missing parts.
  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> _closeButton;
  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> _background;
  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> _showPrivacyButton;
  Engine::Handle<Fablet::engine::Tween::fun_tween::serialization::manager::FunTweenManagerV2> _tweenShow;

 private:
  void ResetTimeline();
  // The timeline played to its end in the direction; completed at once without a timeline.
  Fablet::core::concurrent::Future<Quillon::Services::Functional::Unit> PlayTimeline(bool forwards);
  void SetBackgroundActive(bool active);
};

}  // namespace Quillon::Services::IntroPrivacyPopup
