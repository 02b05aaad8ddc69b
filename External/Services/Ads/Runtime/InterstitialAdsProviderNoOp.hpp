#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IInterstitialAdsProvider.hpp"

namespace Quillon::Services::Ads {

// The provider of switched-off ads: registers nothing and never offers an interstitial.
class InterstitialAdsProviderNoOp final : public IInterstitialAdsProvider {
 public:
  void RegisterLevelChange() override {}
  void RegisterRewardedAdShown() override {}
  // A new ProviderNonOperational.
  std::shared_ptr<const IInterstitialResult> TryGetInterstitial() override {
    return std::make_shared<const ProviderNonOperational>();
  }
};

}  // namespace Quillon::Services::Ads
