#pragma once
#include <memory>
#include <vector>

#include "External/Services/Ads/Runtime/IAdsManager.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAdsProvider.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdShowResult.hpp"

namespace Quillon::Services::Ads {

// The ads manager while ads are switched off: shows answer NotInitialized without a log, nothing is
// available, registrations do nothing. Stateless; one shared instance.
class AdsManagerNonOperational final : public IAdsManager {
 public:
  static const std::shared_ptr<AdsManagerNonOperational> instance;

  Engine::Task<RewardedAdShowResult> ShowRewarded() override;
  // A new AdsNonOperational.
  std::shared_ptr<const IInterstitialResult> GetInterstitial() override;
  Engine::Task<InterstitialAdShowResult> ShowInterstitial();
  bool IsRewardedAvailable() const override { return false; }
  bool IsInitializedAndEnabled() const override { return false; }
  std::vector<AdNetworkType> GetAllAvailableAdsFor(AdType /*adType*/) const override { return {}; }
  void RegisterLevelChange() override {}
  // A new InterstitialAdsProviderNoOp.
  std::shared_ptr<IInterstitialAdsProvider> interstitialAdsProvider() const;
};

inline const std::shared_ptr<AdsManagerNonOperational> AdsManagerNonOperational::instance =
    std::make_shared<AdsManagerNonOperational>();

}  // namespace Quillon::Services::Ads
