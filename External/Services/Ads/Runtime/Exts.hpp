#pragma once
#include "External/Services/Ads/Runtime/AdType.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"
#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"
#include "engine/ports/IAdMediation.hpp"

// The mediation SDK's ad information as analytics data.
namespace Quillon::Services::Ads::Exts {

// The text parameters "auctionId", "adUnit", "ab", "segmentName", "adNetwork", "instanceName",
// "instanceId", the double "revenue" when the record has one, then "precision" and "encryptedCPM";
// texts are passed also when empty.
Bindings::Analytics::Parameters ToParams(const Engine::Ports::AdInfo& adInfo);
// Platform "LevelPlay", the serving network, the format's member name, the unit, "usd" and the
// revenue (0 without one).
Bindings::Analytics::AdImpression ToAdImpression(const Engine::Ports::AdInfo& adInfo, AdType adType);

}  // namespace Quillon::Services::Ads::Exts
