#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Ads/Runtime/AdEvent.hpp"
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.hpp"
#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/ports/IAdMediation.hpp"
#include "support/Delegate.hpp"

namespace Quillon::Services::Ads {

// Addition: what the interstitial and rewarded units of the mediation SDK share (Ad is
// IInterstitialAd or IRewardedAd): one SDK ad object for the unit's id, made with the bid floor the
// remote long "AdsECPMFloorCents" holds then (cents, as dollars; none without one), loads answered by
// the SDK, and the ad events. The SDK handlers hold the unit weakly: they sit on its own SDK object.
// Held by std::shared_ptr. Main thread only.
template <class Ad>
class LevelPlayAN::Unit : public Ad, public std::enable_shared_from_this<Unit<Ad>> {
 public:
  static constexpr AdNetworkType NETWORK_TYPE = AdNetworkType::LevelPlay;
  static constexpr std::string_view ADS_ECPM_FLOOR_CENTS = "AdsECPMFloorCents";

  // The SDK's information of the last successful load; None before the first.
  const Functional::Option<Engine::Ports::AdInfo>& lastLoadedAdInfo() const { return lastLoadedAdInfo_; }

  // Answered by the SDK's next loaded event (true, reporting CanShow) or load-failed event (false);
  // no time-out of its own. Loads waiting together all answer with the same event.
  Engine::Task<bool> Load() override;
  bool IsAdLoaded() const override { return ad_->IsAdReady(); }
  const std::string& adUnitId() const override { return adUnitId_; }
  AdSettings settings() const override { return {true}; }

 protected:
  // A null reporter throws ArgumentNullException.
  Unit(Engine::Ports::AdFormat format, std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter);

  // What a load failure reports and logs.
  virtual void OnLoadFailed(const Engine::Ports::AdError& error) = 0;

  const std::shared_ptr<Engine::Ports::IAdObject>& ad() const { return ad_; }
  void Report(AdEvent adEvent, const Bindings::Analytics::Parameters& parameters = {}) const;
  // PreShow with the last load's information, or without parameters before the first.
  void ReportPreShow() const;
  // A handler that reports the event with the ad information's parameters while the unit lives.
  Support::Delegate<void(const Engine::Ports::AdInfo&)> Reporting(AdEvent adEvent);
  // "OnAdDisplayFailedEvent:[errorCode=…, ErrorMessage=…]".
  static std::string DisplayFailedText(const Engine::Ports::AdError& error);

 private:
  static Engine::Task<bool> LoadOnce(std::shared_ptr<Engine::Ports::IAdObject> ad, std::weak_ptr<Unit> weak);

  std::shared_ptr<AdEventsReporter> reporter;
  Functional::Option<Engine::Ports::AdInfo> lastLoadedAdInfo_;
  std::shared_ptr<Engine::Ports::IAdObject> ad_;
  std::string adUnitId_;
};

extern template class LevelPlayAN::Unit<IInterstitialAd>;
extern template class LevelPlayAN::Unit<IRewardedAd>;

}  // namespace Quillon::Services::Ads
