/*
 * Formats a rewarded Shown with its flag as text, keeping Support::Format out of the header.
 */
#include "External/Services/Ads/Runtime/RewardedAd.hpp"

#include "support/Format.hpp"

namespace Quillon::Services::Ads::RewardedAd {

std::string Shown::ToString() const { return Support::Format("[{0}:{1}={2}]", "Shown", "userRewarded", userRewarded_); }

}  // namespace Quillon::Services::Ads::RewardedAd
