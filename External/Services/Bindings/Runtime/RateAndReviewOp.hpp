#pragma once
#include "External/Services/Bindings/Runtime/IRateAndReview.hpp"

namespace Quillon::Services::Bindings {

// Forwards every moment to the live RateAndReviewManager; nothing happens while there is none.
class RateAndReviewOp : public IRateAndReview {
 public:
  void TryReview(bool afterIAPPurchase) override;
  void OnAdWatched() override;
  void OnSpecificPlayerActions() override;
  void TryReviewWithDelay(bool afterIAPPurchase) override;
  void OnBackToMap(bool popupWasShown) override;
};

}  // namespace Quillon::Services::Bindings
