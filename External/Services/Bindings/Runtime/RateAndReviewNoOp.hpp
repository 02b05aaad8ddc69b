/*
 * Provides an IRateAndReview whose calls have no effect: the overrides have empty bodies and the
 * class keeps no state.
 */
#pragma once
#include "External/Services/Bindings/Runtime/IRateAndReview.hpp"

namespace Quillon::Services::Bindings {

// Ignores every moment.
class RateAndReviewNoOp : public IRateAndReview {
 public:
  void TryReview(bool) override {}
  void OnAdWatched() override {}
  void OnSpecificPlayerActions() override {}
  void TryReviewWithDelay(bool) override {}
  void OnBackToMap(bool) override {}
};

}  // namespace Quillon::Services::Bindings
