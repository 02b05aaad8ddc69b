/*
 * Passes each call with its arguments to the manager through one helper, which holds the check for
 * an absent manager.
 */
#include "External/Services/Bindings/Runtime/RateAndReviewOp.hpp"

#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"

namespace Quillon::Services::Bindings {

namespace {

template <class F>
void WithManager(F&& f) {
  // The manager is looked up again on every call, so no pointer is kept between calls; a call made
  // while there is none is dropped, not queued.
  if (RateAndReviewManager* manager = RateAndReviewManager::Instance().get()) f(*manager);
}

}  // namespace

void RateAndReviewOp::TryReview(bool afterIAPPurchase) {
  // Capturing by reference works because WithManager runs the lambda before it returns.
  WithManager([&](RateAndReviewManager& m) { m.TryReview(afterIAPPurchase); });
}
void RateAndReviewOp::OnAdWatched() {
  WithManager([](RateAndReviewManager& m) { m.OnAdWatched(); });
}
void RateAndReviewOp::OnSpecificPlayerActions() {
  WithManager([](RateAndReviewManager& m) { m.OnSpecificPlayerActions(); });
}
void RateAndReviewOp::TryReviewWithDelay(bool afterIAPPurchase) {
  WithManager([&](RateAndReviewManager& m) { m.TryReviewWithDelay(afterIAPPurchase); });
}
void RateAndReviewOp::OnBackToMap(bool popupWasShown) {
  WithManager([&](RateAndReviewManager& m) { m.OnBackToMap(popupWasShown); });
}

}  // namespace Quillon::Services::Bindings
