#pragma once
#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"

namespace Quillon::Services::Ads {

// Lets an interstitial unit stand in a rewarded waterfall: loads, readiness, id and settings are the
// wrapped unit's; a shown interstitial counts as a watched rewarded ad. The wrapped unit stays the
// network's object. Main thread only.
class InterstitialAsRewarded final : public IRewardedAd {
 public:
  // A null unit throws ArgumentNullException.
  explicit InterstitialAsRewarded(std::shared_ptr<IInterstitialAd> interstitialAd);

  const std::shared_ptr<IInterstitialAd>& interstitialAd() const { return interstitialAd_; }

  Engine::Task<bool> Load() override { return interstitialAd_->Load(); }
  bool IsAdLoaded() const override { return interstitialAd_->IsAdLoaded(); }
  // "[InterstitialAsRewarded:" + the wrapped unit's DebugStr() + "]".
  std::string DebugStr() const override;
  const std::string& adUnitId() const override { return interstitialAd_->adUnitId(); }
  AdSettings settings() const override { return interstitialAd_->settings(); }
  // The wrapped show: an Error keeps its text, Shown becomes Shown with userRewarded true; any other
  // result fails the task with ExhaustiveMatchException, and a failure of the wrapped show passes on.
  Engine::Task<std::shared_ptr<const RewardedAd::IResult>> TryShow() override;

 private:
  std::shared_ptr<IInterstitialAd> interstitialAd_;
};

}  // namespace Quillon::Services::Ads
