#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Ads/Runtime/AdEvent.hpp"
#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/IAd.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"
#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"
#include "External/Services/Bindings/Runtime/IAttributionReporter.hpp"

namespace Quillon::Services::Ads {

// Reports what happens to ad units as analytics events, and every paid impression to install
// attribution and analytics. One per ads manager build, shared with its networks and their units.
// Main thread only.
class AdEventsReporter {
 public:
  // A null reporter reports no revenue.
  explicit AdEventsReporter(std::shared_ptr<Bindings::IAttributionReporter> attributionReporter);

  // Logs the event "ADS_" + the event's code + "_" + the network's code + "_" + the unit's id with the
  // parameters (analytics cuts names over 40 characters). A value outside the tables throws
  // ExhaustiveMatchException and logs nothing.
  void Report(AdEvent adEvent, AdNetworkType adNetworkType, const IAd& ad,
              const Bindings::Analytics::Parameters& parameters = {}) const;
  // The revenue to install attribution first, then the impression to analytics ("ad_impression").
  void ReportAdImpression(const Bindings::Analytics::AdImpression& adImpression) const;

  // "R", "RS", "RTO", "RF", "CS", "CSE", "PS", "S", "SF", "WS", "WC", "WF"; another value throws
  // ExhaustiveMatchException.
  static std::string_view ToAnalyticsShortName(AdEvent adEvent);
  // "CP", "UM", "SA", "KI", "LP", "HP", "CG", "GD", "GP"; another value throws ExhaustiveMatchException.
  static std::string_view ToAnalyticsShortName(AdNetworkType adNetworkType);

 private:
  std::shared_ptr<Bindings::IAttributionReporter> attributionReporter_;
};

}  // namespace Quillon::Services::Ads
