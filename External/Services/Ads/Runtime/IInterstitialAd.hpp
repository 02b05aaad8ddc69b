#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IAd.hpp"
#include "External/Services/Ads/Runtime/InterstitialAd.hpp"

namespace Quillon::Services::Ads {

// An interstitial ad unit. Main thread only.
class IInterstitialAd : public IAd {
 public:
  // Shows the loaded ad; the result is never null.
  virtual Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> TryShow() = 0;
};

}  // namespace Quillon::Services::Ads
