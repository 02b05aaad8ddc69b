#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Unit.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"

namespace Quillon::Services::Ads {

// An interstitial unit of the mediation SDK (see LevelPlayAN::Unit). A failed load reports
// RequestFail with a warning. Held by std::shared_ptr. Main thread only.
class LevelPlayAN::Interstitial final : public Unit<IInterstitialAd> {
 public:
  // A null reporter throws ArgumentNullException.
  Interstitial(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter);

  const std::shared_ptr<Engine::Ports::IAdObject>& interstitialAd() const { return ad(); }

  std::string DebugStr() const override { return "Interstitial"; }
  // Without a ready ad: Error "Interstitial is not loaded." at once. Else reports PreShow, shows after
  // 0.1 s of scaled time and answers Shown when the ad closes (reporting Show, then WatchSuccess), or
  // Error "OnAdDisplayFailedEvent:[…]" at once when its display fails (reporting ShowFailed).
  Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> TryShow() override;

 private:
  void OnLoadFailed(const Engine::Ports::AdError& error) override;
  static Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> Show(std::shared_ptr<Interstitial> self);
};

}  // namespace Quillon::Services::Ads
