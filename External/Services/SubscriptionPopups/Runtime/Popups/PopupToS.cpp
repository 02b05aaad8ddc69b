/*
 * Builds the runtime part of the terms-of-service page and keeps its stored fields. Initialize
 * creates an Init that sizes the header, titles and body texts once, then wires every live link
 * handler to its own tracker. DeletePopup ends those subscriptions through the tracker, so it has
 * to run when the page goes away.
 */
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupToS.hpp"

#include <source_location>

#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageFonts.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PolicyPageLinks.hpp"
#include "engine/data/FieldVisitor.hpp"

PopupToS::Init::Init(PopupToS& backing, const std::shared_ptr<IPopupController>& popupController,
                     float relativeAspectRatio, const KidLockRef& kidLock, Action onSkipPopup)
    : SubscriptionPagePopup::Init(backing, popupController, std::move(onSkipPopup)),
      tracker(Fablet::core::reactive::DisposableTracker::New(
          Fablet::core::data::CallerData("tracker", "./External/Services/SubscriptionPopups/Runtime/Popups/PopupToS",
                                         std::source_location::current().line()))) {
  // The header is a single optional label, so its handle is tested here; an empty one leaves the
  // rest of the page unaffected.
  if (backing._header) backing._header->set_fontSize(backing._headerTextSize.Lerp(relativeAspectRatio));
  PolicyPageFonts::SetFontSize(backing._titles, backing._titleTextSize.Lerp(relativeAspectRatio));
  PolicyPageFonts::SetFontSize(backing._regularText, backing._regularTextSize.Lerp(relativeAspectRatio));
  // Handles that are empty are passed over, and the gate reference goes to each link along with
  // the tracker.
  for (const auto& handler : backing._allLinkHandles)
    if (handler) PolicyPageLinks::Wire(*handler, kidLock, *tracker);
}

void PopupToS::Init::DeletePopup() {
  // The base's teardown runs first, then one Dispose covers all links wired in the constructor.
  SubscriptionPagePopup::Init::DeletePopup();
  tracker->Dispose();
}

std::shared_ptr<SubscriptionPagePopup::Init> PopupToS::Initialize(std::shared_ptr<IPopupController> popupController,
                                                                  float relativeAspectRatio, KidLockRef kidLock,
                                                                  Action /*onCompletePopup*/, Action onSkipPopup) {
  // Each call makes a separate Init with its own tracker, so disposing one leaves the links of
  // another subscribed.
  return std::make_shared<Init>(*this, popupController, relativeAspectRatio, kidLock, std::move(onSkipPopup));
}

void PopupToS::FillRichTextLinks() { _allLinkHandles = PolicyPageLinks::ActiveLinkHandlers(*this); }

void PopupToS::VisitFields(Engine::FieldVisitor& v) {
  SubscriptionPagePopup::VisitFields(v);
  v("_headerTextSize", _headerTextSize);
  v("_titleTextSize", _titleTextSize);
  v("_regularTextSize", _regularTextSize);
  v("_header", _header);
  v("_titles", _titles);
  v("_regularText", _regularText);
  v("_allLinkHandles", _allLinkHandles);
}
