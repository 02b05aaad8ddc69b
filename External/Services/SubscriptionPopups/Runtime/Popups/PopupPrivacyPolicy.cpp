/*
 * Builds the runtime part of the privacy-policy page and keeps the page's stored fields.
 * Initialize makes an Init, whose constructor sizes three groups of labels from the aspect factor
 * and wires the link handlers to one tracker. That tracker holds the link subscriptions until
 * DeletePopup disposes it. The handler list is filled beforehand by FillRichTextLinks and is only
 * read here.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy.hpp"

#include <source_location>

#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageFonts.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageLinks.hpp"
#include "engine/data/FieldVisitor.hpp"

// The tracker is made in the initializer list because the body already hands it to each link it
// wires.
PopupPrivacyPolicy::Init::Init(PopupPrivacyPolicy& backing, const std::shared_ptr<IPopupController>& popupController,
                               float relativeAspectRatio, const KidLockRef& kidLock, Action onSkipPopup)
    : SubscriptionPagePopup::Init(backing, popupController, std::move(onSkipPopup)),
      tracker(Fablet::core::reactive::DisposableTracker::New(Fablet::core::data::CallerData(
          "tracker", "./External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy",
          std::source_location::current().line()))) {
  PolicyPageFonts::SetFontSize(backing._allTitles, static_cast<float>(backing._titleSizes.Lerp(relativeAspectRatio)));
  PolicyPageFonts::SetFontSize(backing._allRegularText,
                               static_cast<float>(backing._textSizes.Lerp(relativeAspectRatio)));
  PolicyPageFonts::SetFontSize(backing._allAdditionalText,
                               static_cast<float>(backing._additionalTextSizes.Lerp(relativeAspectRatio)));
  // Empty handles are skipped. All the others share one tracker, so a single Dispose ends every
  // link.
  for (const auto& handler : backing._allLinkHandles)
    if (handler) PolicyPageLinks::Wire(*handler, kidLock, *tracker);
}

void PopupPrivacyPolicy::Init::DeletePopup() {
  SubscriptionPagePopup::Init::DeletePopup();
  tracker->Dispose();
}

// The completion action is ignored: this page passes on only the skip action.
std::shared_ptr<SubscriptionPagePopup::Init> PopupPrivacyPolicy::Initialize(
    std::shared_ptr<IPopupController> popupController, float relativeAspectRatio, KidLockRef kidLock,
    Action /*onCompletePopup*/, Action onSkipPopup) {
  return std::make_shared<Init>(*this, popupController, relativeAspectRatio, kidLock, std::move(onSkipPopup));
}

// Replaces the whole list. Init wires just what is in it, so handlers added to the page later need
// another call before the next Initialize.
void PopupPrivacyPolicy::FillRichTextLinks() { _allLinkHandles = PolicyPageLinks::ActiveLinkHandlers(*this); }

void PopupPrivacyPolicy::VisitFields(Engine::FieldVisitor& v) {
  SubscriptionPagePopup::VisitFields(v);
  v("_allTitles", _allTitles);
  v("_allRegularText", _allRegularText);
  v("_allAdditionalText", _allAdditionalText);
  v("_privoContainer", _privoContainer);
  v("_titleSizes", _titleSizes);
  v("_textSizes", _textSizes);
  v("_additionalTextSizes", _additionalTextSizes);
  v("_allLinkHandles", _allLinkHandles);
}
