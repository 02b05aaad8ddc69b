#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"

namespace Quillon::Services::Ads::AdExtensions {

// A new InterstitialAsRewarded around the unit; a null unit throws ArgumentNullException.
std::shared_ptr<IRewardedAd> AsRewardedAd(std::shared_ptr<IInterstitialAd> interstitialAd);

}  // namespace Quillon::Services::Ads::AdExtensions
