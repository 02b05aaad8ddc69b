#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IAd.hpp"
#include "External/Services/Ads/Runtime/RewardedAd.hpp"

namespace Quillon::Services::Ads {

// A rewarded ad unit. Main thread only.
class IRewardedAd : public IAd {
 public:
  // Shows the loaded ad; the result is never null.
  virtual Engine::Task<std::shared_ptr<const RewardedAd::IResult>> TryShow() = 0;
};

}  // namespace Quillon::Services::Ads
