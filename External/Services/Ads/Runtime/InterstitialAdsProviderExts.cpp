/*
 * Narrows an interstitial answer by dynamic cast; a failed cast or a null answer gives null, which
 * Option's A makes None.
 */
#include "External/Services/Ads/Runtime/InterstitialAdsProviderExts.hpp"

namespace Quillon::Services::Ads::InterstitialAdsProviderExts {

Functional::Option<std::shared_ptr<const CanShow>> AsCanShow(const std::shared_ptr<const IInterstitialResult>& result) {
  return Functional::Option<>::A(std::dynamic_pointer_cast<const CanShow>(result));
}

}  // namespace Quillon::Services::Ads::InterstitialAdsProviderExts
