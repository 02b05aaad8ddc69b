#pragma once

namespace Quillon::Services::Bindings {

// The moments at which the app may ask for a store review.
class IRateAndReview {
 public:
  virtual ~IRateAndReview() = default;
  virtual void TryReview(bool afterIAPPurchase) = 0;
  virtual void OnAdWatched() = 0;
  virtual void OnSpecificPlayerActions() = 0;
  virtual void TryReviewWithDelay(bool afterIAPPurchase) = 0;
  virtual void OnBackToMap(bool /*popupWasShown*/) {}
};

}  // namespace Quillon::Services::Bindings
