/*
 * Converts the info of one ad into two analytics forms, a list of named parameters and an ad
 * impression. They treat an absent revenue differently: the list leaves it out, while the
 * impression reports 0.
 */
#include "External/Services/Ads/Runtime/Exts.hpp"

#include <memory>

#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads::Exts {

namespace {

using Bindings::Analytics::Parameter::ParameterDouble;
using Bindings::Analytics::Parameter::ParameterStr;

}  // namespace

// Gives nine parameters without a revenue and ten with one. Empty strings are still added as
// parameters.
Bindings::Analytics::Parameters ToParams(const Engine::Ports::AdInfo& adInfo) {
  Bindings::Analytics::Parameters parameters{std::make_shared<ParameterStr>("auctionId", adInfo.auctionId),
                                             std::make_shared<ParameterStr>("adUnit", adInfo.adUnitId),
                                             std::make_shared<ParameterStr>("ab", adInfo.abGroup),
                                             std::make_shared<ParameterStr>("segmentName", adInfo.segmentName),
                                             std::make_shared<ParameterStr>("adNetwork", adInfo.adNetwork),
                                             std::make_shared<ParameterStr>("instanceName", adInfo.instanceName),
                                             std::make_shared<ParameterStr>("instanceId", adInfo.instanceId)};
  // Tests for presence, not value, so a known revenue of 0 is still added.
  if (adInfo.revenue) parameters.push_back(std::make_shared<ParameterDouble>("revenue", *adInfo.revenue));
  parameters.push_back(std::make_shared<ParameterStr>("precision", adInfo.precision));
  parameters.push_back(std::make_shared<ParameterStr>("encryptedCPM", adInfo.encryptedCpm));
  return parameters;
}

// The platform name and the currency are fixed here and nothing is converted, so the revenue
// passed in has to be in US dollars already.
Bindings::Analytics::AdImpression ToAdImpression(const Engine::Ports::AdInfo& adInfo, AdType adType) {
  return Bindings::Analytics::AdImpression("LevelPlay", adInfo.adNetwork, Support::EnumName(adType), adInfo.adUnitId,
                                           "usd", adInfo.revenue.value_or(0));
}

}  // namespace Quillon::Services::Ads::Exts
