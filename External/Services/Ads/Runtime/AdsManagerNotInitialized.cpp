/*
 * Gives fixed refusals until a real manager exists, logging an error for each show so that a call
 * made too early is noticed.
 */
#include "External/Services/Ads/Runtime/AdsManagerNotInitialized.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"

namespace Quillon::Services::Ads {

Engine::Task<RewardedAdShowResult> AdsManagerNotInitialized::ShowRewarded() {
  Log::Error("Trying to show rewarded ad, but AdsManager is not initialized.");
  co_return RewardedAdShowResult::NotInitialized;
}

// Unlike the two shows, this logs nothing; the caller learns the state from the result's type.
std::shared_ptr<const IInterstitialResult> AdsManagerNotInitialized::GetInterstitial() {
  return std::make_shared<const NotYetInitialized>();
}

Engine::Task<InterstitialAdShowResult> AdsManagerNotInitialized::ShowInterstitial() {
  Log::Error("Trying to show interstitial ad, but AdsManager is not initialized.");
  co_return InterstitialAdShowResult::NotInitialized;
}

}  // namespace Quillon::Services::Ads
