/*
 * Gives fixed answers in place of real ads, so callers can use the same calls when ads are off.
 */
#include "External/Services/Ads/Runtime/AdsManagerNonOperational.hpp"

#include "External/Services/Ads/Runtime/InterstitialAdsProviderNoOp.hpp"

namespace Quillon::Services::Ads {

Engine::Task<RewardedAdShowResult> AdsManagerNonOperational::ShowRewarded() {
  co_return RewardedAdShowResult::NotInitialized;
}

std::shared_ptr<const IInterstitialResult> AdsManagerNonOperational::GetInterstitial() {
  return std::make_shared<const AdsNonOperational>();
}

Engine::Task<InterstitialAdShowResult> AdsManagerNonOperational::ShowInterstitial() {
  co_return InterstitialAdShowResult::NotInitialized;
}

// Each call makes a new provider, so callers should not compare providers by address or expect
// them to share state.
std::shared_ptr<IInterstitialAdsProvider> AdsManagerNonOperational::interstitialAdsProvider() const {
  return std::make_shared<InterstitialAdsProviderNoOp>();
}

}  // namespace Quillon::Services::Ads
