/*
 * Runs an interstitial's show and translates its result into the rewarded kind, so rewarded code
 * needs no case for interstitials. TryShow hands a copy of the unit's pointer to ShowAsRewarded,
 * which awaits the show and maps Error to Error and Shown to Shown.
 */
#include "External/Services/Ads/Runtime/InterstitialAsRewarded.hpp"

#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Ads {

namespace {

// The wrapped unit is held by the coroutine, so the wrapper may go while the show runs.
Engine::Task<std::shared_ptr<const RewardedAd::IResult>> ShowAsRewarded(std::shared_ptr<IInterstitialAd> unit) {
  std::shared_ptr<const InterstitialAd::IResult> result = co_await unit->TryShow();
  if (auto error = std::dynamic_pointer_cast<const InterstitialAd::Error>(result))
    co_return std::make_shared<const RewardedAd::Error>(error->error());
  // The interstitial result carries no reward flag, so a completed show is given as rewarded.
  if (std::dynamic_pointer_cast<const InterstitialAd::Shown>(result))
    co_return std::make_shared<const RewardedAd::Shown>(true);
  throw Support::ExhaustiveMatchException(Support::Text(result));
}

}  // namespace

InterstitialAsRewarded::InterstitialAsRewarded(std::shared_ptr<IInterstitialAd> interstitialAd)
    : interstitialAd_(std::move(interstitialAd)) {
  // Checked once here because the other methods use the pointer unchecked.
  if (!interstitialAd_) throw Support::ArgumentNullException("interstitialAd");
}

std::string InterstitialAsRewarded::DebugStr() const {
  return "[InterstitialAsRewarded:" + interstitialAd_->DebugStr() + "]";
}

Engine::Task<std::shared_ptr<const RewardedAd::IResult>> InterstitialAsRewarded::TryShow() {
  return ShowAsRewarded(interstitialAd_);
}

}  // namespace Quillon::Services::Ads
