#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"

namespace Quillon::Services::Ads {

// An ad network: makes ad units for ad-unit ids once its SDK is ready. Main thread only.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  virtual AdNetworkType GetAdNetworkType() const = 0;
  // Whether the network's SDK is ready to make and load units.
  virtual bool IsInitialized() const = 0;
  virtual std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string& adUnitId) = 0;
  virtual void GameplayStart() = 0;
  virtual void GamePlayStop() = 0;
};

}  // namespace Quillon::Services::Ads
