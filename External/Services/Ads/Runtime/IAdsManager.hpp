#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/AdType.hpp"
#include "External/Services/Ads/Runtime/IInterstitialResult.hpp"
#include "External/Services/Ads/Runtime/RewardedAdShowResult.hpp"
#include "engine/async/Task.hpp"

namespace Quillon::Services::Ads {

// What the game asks of the ad system, through AdsManager::Instance. Results are values: nothing is
// thrown when there is no ad or the ads are not set up. Main thread only.
class IAdsManager {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Ads", typeName = "IAdsManager";

  virtual ~IAdsManager() = default;
  virtual Engine::Task<RewardedAdShowResult> ShowRewarded() = 0;
  // Whether an interstitial may be shown now; only CanShow carries the show.
  virtual std::shared_ptr<const IInterstitialResult> GetInterstitial() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsInitializedAndEnabled() const = 0;
  // The networks of the ready units of the ad type's waterfall, in priority order.
  virtual std::vector<AdNetworkType> GetAllAvailableAdsFor(AdType adType) const = 0;
  // Game play started or stopped; by default nothing happens.
  virtual void GameplayStart() {}
  virtual void GamePlayStop() {}
  // The player moved to another level (floor), which the interstitial caps count.
  virtual void RegisterLevelChange() = 0;
};

}  // namespace Quillon::Services::Ads
