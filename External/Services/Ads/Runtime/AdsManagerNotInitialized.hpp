#pragma once
#include <memory>
#include <vector>

#include "External/Services/Ads/Runtime/IAdsManager.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdShowResult.hpp"

namespace Quillon::Services::Ads {

// The ads manager before the ad system is set up: shows log an error and answer NotInitialized,
// nothing is available, registrations do nothing. Stateless; one shared instance.
class AdsManagerNotInitialized final : public IAdsManager {
 public:
  static const std::shared_ptr<AdsManagerNotInitialized> instance;

  Engine::Task<RewardedAdShowResult> ShowRewarded() override;
  // A new NotYetInitialized.
  std::shared_ptr<const IInterstitialResult> GetInterstitial() override;
  Engine::Task<InterstitialAdShowResult> ShowInterstitial();
  bool IsRewardedAvailable() const override { return false; }
  bool IsInitializedAndEnabled() const override { return false; }
  std::vector<AdNetworkType> GetAllAvailableAdsFor(AdType /*adType*/) const override { return {}; }
  void RegisterLevelChange() override {}
};

inline const std::shared_ptr<AdsManagerNotInitialized> AdsManagerNotInitialized::instance =
    std::make_shared<AdsManagerNotInitialized>();

}  // namespace Quillon::Services::Ads
