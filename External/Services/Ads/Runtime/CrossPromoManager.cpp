/*
 * Makes cross-promotion units that all report through the manager's one reporter; a rewarded unit
 * is an interstitial one put through an adapter.
 */
#include "External/Services/Ads/Runtime/CrossPromoManager.hpp"

#include "External/Services/Ads/Runtime/AdExtensions.hpp"
#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Ads {

CrossPromoManager::CrossPromoManager(std::shared_ptr<AdEventsReporter> reporter) : reporter(std::move(reporter)) {
  // Needs this-> because the parameter has the same name and is null after the move.
  if (!this->reporter) throw Support::ArgumentNullException("reporter");
}

std::shared_ptr<IRewardedAd> CrossPromoManager::CreateRewardedAdUnit(const std::string& adUnitId) {
  return AdExtensions::AsRewardedAd(CreateInterstitialAdUnit(adUnitId));
}

std::shared_ptr<IInterstitialAd> CrossPromoManager::CreateInterstitialAdUnit(const std::string& adUnitId) {
  return std::make_shared<CrossPromoInterstitial>(adUnitId, reporter);
}

}  // namespace Quillon::Services::Ads
