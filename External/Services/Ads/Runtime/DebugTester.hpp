#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/Waterfall.hpp"
#include "support/IDisposable.hpp"

namespace Fablet::core::reactive {
class ISubscription;
}

namespace Quillon::Services::Ads {

// The developer console's unit buttons of one ads manager: when the console first opens (at once when
// it was opened before), each unit of the rewarded waterfall and then of the interstitial waterfall
// gets "Load", "Show", "Is ready?" and "Get current state." under "[<network> Rewarded:<unit>]" or
// "[<network> Interstitial:<unit>]"; entries without a unit yet get none. Console shows go straight to
// the unit: no caps, no waterfall. Main thread only.
class DebugTester final : public Support::IDisposable {
 public:
  using RewardedWaterfall = Waterfall<IRewardedAd, RewardedAd::IResult>;
  using InterstitialWaterfall = Waterfall<IInterstitialAd, InterstitialAd::IResult>;

  // Null waterfalls add no buttons.
  DebugTester(std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
              std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall);

  // Ends the wait for the first open; buttons already added stay.
  void Dispose() override;

 private:
  std::shared_ptr<Fablet::core::reactive::ISubscription> openSubscription;
};

}  // namespace Quillon::Services::Ads
