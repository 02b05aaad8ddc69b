#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

// The store-review scheduler of the app shell, on the root of the template "RateAndReview"; reached
// through Instance(). Main thread only.
class RateAndReviewManager : public InstanceComponent<RateAndReviewManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RateAndReviewManager";

  enum class ReviewType : int32_t { LegacyReview, ReviewOnlyOnBackToMap };

  // Keeps the review type that decides when a review is asked for.
  void Init(ReviewType reviewType) { reviewType_ = reviewType; }
  ReviewType reviewType() const { return reviewType_; }

  // The review moments; the rules that turn them into a store review belong to the shell's scheduler.
  void TryReview(bool afterIAPPurchase);
  void OnAdWatched();
  void OnSpecificPlayerActions();
  void TryReviewWithDelay(bool afterIAPPurchase);
  void OnBackToMap(bool popupWasShown);

 private:
  ReviewType reviewType_ = ReviewType::LegacyReview;
};
