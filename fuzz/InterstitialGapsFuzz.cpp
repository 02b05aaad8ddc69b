// Fuzz target: the remote text "IAds_GapsBetweenAds" as the interstitial caps read it. Every input
// either reads as a non-empty list of 32-bit gaps or is refused; nothing is ever thrown.
#include <cstddef>
#include <cstdint>

#include "External/Services/Ads/Runtime/InterstitialAdsProvider.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  auto gaps = Quillon::Services::Ads::InterstitialAdsProvider::ReadGaps(Fuzz::Text(data, size));
  if (gaps.isSome()) Fuzz::Require(!gaps.unsafeGet().empty(), "a read list has a gap for every shown total");
  return 0;
}
