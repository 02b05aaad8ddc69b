#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/IPopupController.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "engine/core/Behaviour.hpp"

// The first-start privacy notice, on the root of the template "IntroPrivacyPopup". Main thread only.
class IntroPrivacyPopup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IntroPrivacyPopup";

  // The notice's runtime part.
  class Init {
   public:
    Init(Engine::Handle<IntroPrivacyPopup> popup, std::shared_ptr<IPopupController> controller)
        : popup_(std::move(popup)), controller_(std::move(controller)) {}
    // Shows the notice; actionOnClose runs when it closes, then the notice's scene object is destroyed.
    void Show(std::function<void()> actionOnClose);

   private:
    Engine::Handle<IntroPrivacyPopup> popup_;
    std::shared_ptr<IPopupController> controller_;
  };

  // The stored bool "introPrivacyPopupShown" (default false), set when the notice closes.
  static std::shared_ptr<Quillon::Services::Utils::IStoredValue<bool>> wasShown();

  Init Initialize(std::shared_ptr<IPopupController> controller) { return Init(Engine::Handle<IntroPrivacyPopup>(this), std::move(controller)); }
  // The user closed the notice: marks it shown, runs the close action and destroys the notice.
  void Close();
  bool isShowing() const { return static_cast<bool>(actionOnClose_); }

 private:
  std::function<void()> actionOnClose_;
};
