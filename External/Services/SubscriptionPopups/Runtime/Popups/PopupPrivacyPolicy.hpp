#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.Init.hpp"
#include "External/Services/SubscriptionPopups/Runtime/PopupController/SubscriptionPagePopup.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/MinMaxInt.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RichTextLabel.hpp"

// The privacy-policy page (type PrivacyPolicy): its titles, body texts and small print take whole
// font sizes for the screen's aspect factor, and the links of _allLinkHandles open their addresses
// behind the parental gate. Main thread only.
class PopupPrivacyPolicy : public SubscriptionPagePopup {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupPrivacyPolicy";

  // The content of one question box of the FAQ page: the localization keys of the question and the
  // answer, and whether the answer holds links. A stored record.
  struct BoxGroupFilling {
    static constexpr std::string_view typeNamespace = "", typeName = "PopupPrivacyPolicy+BoxGroupFilling";

    std::string header;
    std::string textBlock;
    bool needTextLinkHandler = false;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("header", self.header);
      v("textBlock", self.textBlock);
      v("needTextLinkHandler", self.needTextLinkHandler);
    }
  };

  // The page's runtime part; DeletePopup also ends the link subscriptions.
  class Init : public SubscriptionPagePopup::Init {
   public:
    Init(PopupPrivacyPolicy& backing, const std::shared_ptr<IPopupController>& popupController,
         float relativeAspectRatio, const KidLockRef& kidLock, Action onSkipPopup);
    void DeletePopup() override;

   private:
    std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker;
  };

  SubscriptionPagePopupType GetPopupType() const override { return SubscriptionPagePopupType::PrivacyPolicy; }
  std::shared_ptr<SubscriptionPagePopup::Init> Initialize(std::shared_ptr<IPopupController> popupController,
                                                          float relativeAspectRatio, KidLockRef kidLock,
                                                          Action onCompletePopup, Action onSkipPopup) override;
  // Authoring: _allLinkHandles becomes every active link handler on the page and below it.
  void FillRichTextLinks();

  void VisitFields(Engine::FieldVisitor& v) override;

  std::vector<Engine::Handle<Engine::RichTextLabel>> _allTitles;
  std::vector<Engine::Handle<Engine::RichTextLabel>> _allRegularText;
  std::vector<Engine::Handle<Engine::RichTextLabel>> _allAdditionalText;
  Engine::Handle<Engine::Transform> _privoContainer;
  MinMaxInt _titleSizes{42, 52};
  MinMaxInt _textSizes{37, 47};
  MinMaxInt _additionalTextSizes{35, 45};
  std::vector<Engine::Handle<RichTextLinkHandler>> _allLinkHandles;
};
