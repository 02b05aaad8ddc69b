/*
 * Writes a cap answer as text with its reason; defined here so the header needs no
 * Support::Format.
 */
#include "External/Services/Ads/Runtime/IInterstitialResult.hpp"

#include "support/Format.hpp"

namespace Quillon::Services::Ads {

std::string InterstitialShouldNotBeShown::ToString() const {
  return Support::Format("[{0}: reason={1}]", "InterstitialShouldNotBeShown", reason);
}

}  // namespace Quillon::Services::Ads
