/*
 * Wraps an interstitial unit as a rewarded one, moving the given pointer into the new adapter it
 * returns.
 */
#include "External/Services/Ads/Runtime/AdExtensions.hpp"

#include "External/Services/Ads/Runtime/InterstitialAsRewarded.hpp"

namespace Quillon::Services::Ads::AdExtensions {

std::shared_ptr<IRewardedAd> AsRewardedAd(std::shared_ptr<IInterstitialAd> interstitialAd) {
  return std::make_shared<InterstitialAsRewarded>(std::move(interstitialAd));
}

}  // namespace Quillon::Services::Ads::AdExtensions
