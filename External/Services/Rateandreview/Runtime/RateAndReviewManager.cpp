#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"

void RateAndReviewManager::TryReview(bool) {}
void RateAndReviewManager::OnAdWatched() {}
void RateAndReviewManager::OnSpecificPlayerActions() {}
void RateAndReviewManager::TryReviewWithDelay(bool) {}
void RateAndReviewManager::OnBackToMap(bool) {}
