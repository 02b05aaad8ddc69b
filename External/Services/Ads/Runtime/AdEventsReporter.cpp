/*
 * Builds analytics event names for ad units and passes paid impressions on to attribution and
 * analytics. Report joins codes from the two switch tables with the unit's id, while
 * ReportAdImpression uses the attribution reporter held since construction. Analytics is fetched
 * from its instance at each call, so the attribution reporter is the object's only state.
 */
#include "External/Services/Ads/Runtime/AdEventsReporter.hpp"

#include <string>

#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Bindings/Runtime/AttributionReporterNoOp.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Ads {

// A null argument is replaced by an AttributionReporterNoOp, so ReportAdImpression can call the
// member without a check.
AdEventsReporter::AdEventsReporter(std::shared_ptr<Bindings::IAttributionReporter> attributionReporter)
    : attributionReporter_(attributionReporter ? std::move(attributionReporter)
                                               : std::make_shared<Bindings::AttributionReporterNoOp>()) {}

void AdEventsReporter::Report(AdEvent adEvent, AdNetworkType adNetworkType, const IAd& ad,
                              const Bindings::Analytics::Parameters& parameters) const {
  // A Show on LevelPlay for unit "a1b2c3" gives "ADS_S_LP_a1b2c3". With the longest event code,
  // "ADS_RTO_LP_" takes 11 characters, which leaves 29 of the 40 for the id.
  std::string name = "ADS_";
  name += ToAnalyticsShortName(adEvent);
  name += "_";
  name += ToAnalyticsShortName(adNetworkType);
  name += "_" + ad.adUnitId();
  Bindings::Analytics::instance()->LogEvent(name, parameters);
}

void AdEventsReporter::ReportAdImpression(const Bindings::Analytics::AdImpression& adImpression) const {
  attributionReporter_->ReportAdRevenue(adImpression.adPlatform(), adImpression.adSource(), adImpression.currency(),
                                        adImpression.value());
  Bindings::Analytics::instance()->LogAdImpressionEvent(adImpression);
}

std::string_view AdEventsReporter::ToAnalyticsShortName(AdEvent adEvent) {
  // There is no default label, so a compiler that checks enum switches can point out a missing
  // enumerator. The views refer to string literals and stay valid for the whole run.
  switch (adEvent) {
    case AdEvent::Request: return "R";
    case AdEvent::RequestSuccess: return "RS";
    case AdEvent::RequestTimeOut: return "RTO";
    case AdEvent::RequestFail: return "RF";
    case AdEvent::CanShow: return "CS";
    case AdEvent::CanShowExpired: return "CSE";
    case AdEvent::PreShow: return "PS";
    case AdEvent::Show: return "S";
    case AdEvent::ShowFailed: return "SF";
    case AdEvent::WatchSuccess: return "WS";
    case AdEvent::WatchCanceled: return "WC";
    case AdEvent::WatchFailed: return "WF";
  }
  // Reached only by a number cast to AdEvent that matches no enumerator.
  throw Support::ExhaustiveMatchException(Support::Text(adEvent));
}

std::string_view AdEventsReporter::ToAnalyticsShortName(AdNetworkType adNetworkType) {
  // The codes do not simply follow the enumerator names, as "UM" for EngineMediation shows, so a
  // new one must be chosen and checked against the others.
  switch (adNetworkType) {
    case AdNetworkType::CrossPromo: return "CP";
    case AdNetworkType::EngineMediation: return "UM";
    case AdNetworkType::SuperAwesome: return "SA";
    case AdNetworkType::Kidoz: return "KI";
    case AdNetworkType::LevelPlay: return "LP";
    case AdNetworkType::HuaweiPetal: return "HP";
    case AdNetworkType::CrazyGames: return "CG";
    case AdNetworkType::GameDistribution: return "GD";
    case AdNetworkType::GamePix: return "GP";
  }
  throw Support::ExhaustiveMatchException(Support::Text(adNetworkType));
}

}  // namespace Quillon::Services::Ads
