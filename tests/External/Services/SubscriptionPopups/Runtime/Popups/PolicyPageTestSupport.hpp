#pragma once
#include <memory>
#include <string>

#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/RegisterPopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/RegisterPolicyPages.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace PolicyPageTesting {

// The shell with the shipped parental gate and the shipped page controller, initialized with that
// gate on the default 16:9 screen (aspect factor 0.4445). Its page area animates for 0.3 s.
class PolicyPageTest : public KidLockTesting::KidLockTest {
 protected:
  static constexpr int32_t kAnimationFrames = 15;

  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    KidLockTest::RegisterComponents(registry);
    Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
    Fablet::engine::Tween::fun_tween::serialization::RegisterFunTweenSerialization(registry);
    RegisterLocalizationComponents(registry);
    RegisterPopupControllerComponents(registry);
    RegisterPolicyPagesComponents(registry);
  }
  void SetUp() override {
    KidLockTest::SetUp();
    FromContent("LanguageManager");  // the pages' texts translate at once
    Engine::GameObject* copy = FromContent("SubscriptionPopupController");
    controller = copy != nullptr ? copy->GetComponent<SubscriptionPagePopupController>() : nullptr;
    ASSERT_NE(nullptr, controller);
    pages = controller->Initialize(KidLockRef(gate));
  }

  // A page left on screen closes, so that nothing it subscribed to outlives the World.
  void TearDown() override {
    if (SubscriptionPagePopup* page = CurrentPage()) {
      StepFrames(kAnimationFrames + 1);
      Close(page);
    }
    KidLockTest::TearDown();
  }

  // Shows the page of the type and waits for its show animation; its copy under the page root.
  SubscriptionPagePopup* Show(SubscriptionPagePopupType type,
                              SubscriptionPagePopup::Action onSkipped = SubscriptionPagePopup::Action::None) {
    pages->ShowPopup(type, SubscriptionPagePopup::Action::None, std::move(onSkipped)).Forget();
    StepFrames(kAnimationFrames + 1);
    return CurrentPage();
  }
  SubscriptionPagePopup* CurrentPage() const {
    return pages->currentPopup() ? pages->currentPopup()->popup.get() : nullptr;
  }
  // Taps the page's close button and waits for its hide animation.
  void Close(SubscriptionPagePopup* page) {
    ClickUi(page->_closeButton->gameObject());
    StepFrames(kAnimationFrames + 2);
  }
  static Engine::RichTextLabel* Label(const Engine::Component* page, const std::string& path) {
    Engine::Transform* found = page->transform()->Find(path);
    return found != nullptr ? found->GetComponent<Engine::RichTextLabel>() : nullptr;
  }

  SubscriptionPagePopupController* controller = nullptr;
  std::shared_ptr<SubscriptionPagePopupController::Init> pages;
};

}  // namespace PolicyPageTesting
