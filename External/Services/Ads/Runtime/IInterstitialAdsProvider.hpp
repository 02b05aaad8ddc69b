#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IInterstitialResult.hpp"

namespace Quillon::Services::Ads {

// Decides whether an interstitial may be shown: counts level changes and rewarded shows and answers
// requests. Main thread only.
class IInterstitialAdsProvider {
 public:
  virtual ~IInterstitialAdsProvider() = default;
  virtual void RegisterLevelChange() = 0;
  // A rewarded ad was watched to its reward.
  virtual void RegisterRewardedAdShown() = 0;
  // A new result on every call; CanShow only when no cap holds and an ad is ready.
  virtual std::shared_ptr<const IInterstitialResult> TryGetInterstitial() = 0;
};

}  // namespace Quillon::Services::Ads
