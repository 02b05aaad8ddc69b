#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Unit.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"

namespace Quillon::Services::Ads {

// A rewarded unit of the mediation SDK (see LevelPlayAN::Unit). A failed load is an error line, then
// RequestFail. Held by std::shared_ptr. Main thread only.
class LevelPlayAN::Rewarded final : public Unit<IRewardedAd> {
 public:
  // A null reporter throws ArgumentNullException.
  Rewarded(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter);

  const std::shared_ptr<Engine::Ports::IAdObject>& rewardedAd() const { return ad(); }

  std::string DebugStr() const override { return "Rewarded"; }
  // Without a ready ad: Error "Rewarded is not loaded." at once. Else reports PreShow, shows after
  // 0.1 s of scaled time, and once the ad closed or rewarded waits 1 s more of scaled time (a reward
  // after the close still counts): Shown with the reward flag, reporting WatchSuccess or
  // WatchCanceled. A display failure answers Error "OnAdDisplayFailedEvent:[…]" at once (reporting
  // ShowFailed).
  Engine::Task<std::shared_ptr<const RewardedAd::IResult>> TryShow() override;

 private:
  void OnLoadFailed(const Engine::Ports::AdError& error) override;
  static Engine::Task<std::shared_ptr<const RewardedAd::IResult>> Show(std::shared_ptr<Rewarded> self);
};

}  // namespace Quillon::Services::Ads
