#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/MinMaxFloat.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RichTextLabel.hpp"

// The terms-of-service page (type ToS): its header, titles and body texts take font sizes for the
// screen's aspect factor (fractions kept), and the links of _allLinkHandles open their addresses
// behind the parental gate. Main thread only.
class PopupToS : public SubscriptionPagePopup {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupToS";

  // The page's runtime part; DeletePopup also ends the link subscriptions.
  class Init : public SubscriptionPagePopup::Init {
   public:
    Init(PopupToS& backing, const std::shared_ptr<IPopupController>& popupController, float relativeAspectRatio,
         const KidLockRef& kidLock, Action onSkipPopup);
    void DeletePopup() override;

   private:
    std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker;
  };

  SubscriptionPagePopupType GetPopupType() const override { return SubscriptionPagePopupType::ToS; }
  std::shared_ptr<SubscriptionPagePopup::Init> Initialize(std::shared_ptr<IPopupController> popupController,
                                                          float relativeAspectRatio, KidLockRef kidLock,
                                                          Action onCompletePopup, Action onSkipPopup) override;
  // Authoring: _allLinkHandles becomes every active link handler on the page and below it.
  void FillRichTextLinks();

  void VisitFields(Engine::FieldVisitor& v) override;

  MinMaxFloat _headerTextSize{55, 75};
  MinMaxFloat _titleTextSize{40, 55};
  MinMaxFloat _regularTextSize{35, 50};
  Engine::Handle<Engine::RichTextLabel> _header;
  std::vector<Engine::Handle<Engine::RichTextLabel>> _titles;
  std::vector<Engine::Handle<Engine::RichTextLabel>> _regularText;
  std::vector<Engine::Handle<RichTextLinkHandler>> _allLinkHandles;
};
