#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"
#include "External/Services/Ads/Runtime/IAdNetwork.hpp"

namespace Quillon::Services::Ads {

// The app's own cross-promotion network: always initialized; its units are CrossPromoInterstitial,
// its rewarded units the same wrapped as InterstitialAsRewarded. Main thread only.
class CrossPromoManager final : public IAdNetwork {
 public:
  // A null reporter throws ArgumentNullException.
  explicit CrossPromoManager(std::shared_ptr<AdEventsReporter> reporter);

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::CrossPromo; }
  bool IsInitialized() const override { return true; }
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& adUnitId) override;
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& adUnitId) override;
  void GameplayStart() override {}
  void GamePlayStop() override {}

 private:
  std::shared_ptr<AdEventsReporter> reporter;
};

}  // namespace Quillon::Services::Ads
