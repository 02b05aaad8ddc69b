#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/IPopupController.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopupType.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"  // the scroll view holds RectTransform handles
#include "engine/ui/ScrollRect.hpp"

// The base of every information page, on the root of the page's template: its close button and
// optional scroll view. The controller copies a page's template and calls Initialize on the copy,
// which builds the page's runtime part (SubscriptionPagePopup.Init.hpp). Main thread only.
class SubscriptionPagePopup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SubscriptionPagePopup";

  using Action = Quillon::Services::Functional::Option<std::function<void()>>;
  class Init;

  // The kind of page; None for the base.
  virtual SubscriptionPagePopupType GetPopupType() const { return SubscriptionPagePopupType::None; }
  // Builds the page's runtime part: the page shows through the controller, with its sizes for the
  // screen's aspect factor (0..1) and its links behind the gate. onSkipPopup runs once, when the page
  // is closed by its close button or the background; onCompletePopup is not used by the pages.
  virtual std::shared_ptr<Init> Initialize(std::shared_ptr<IPopupController> popupController, float relativeAspectRatio,
                                           KidLockRef kidLock, Action onCompletePopup, Action onSkipPopup) = 0;
  SubscriptionPagePopupType type() const { return GetPopupType(); }

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> _closeButton;
  Quillon::Services::Functional::SerializedOption<Engine::Handle<Engine::ScrollRect>> _scroll;
};
