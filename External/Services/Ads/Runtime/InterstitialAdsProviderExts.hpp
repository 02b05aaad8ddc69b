#pragma once
#include <memory>

#include "External/Services/Ads/Runtime/IInterstitialResult.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Ads::InterstitialAdsProviderExts {

// Some of the result when it is a CanShow, None for every other result (and for none).
Functional::Option<std::shared_ptr<const CanShow>> AsCanShow(const std::shared_ptr<const IInterstitialResult>& result);

}  // namespace Quillon::Services::Ads::InterstitialAdsProviderExts
