#pragma once
#include <string_view>

#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"
#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"

namespace Quillon::Services::Bindings {

// The one entry point for analytics events (reached through Analytics::instance()). Main thread only.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(std::string_view evt) = 0;
  virtual void LogEvent(std::string_view evt, const Analytics::Parameters& parameters) = 0;
  // Starts (true) or stops (false) measuring the real time spent in the place.
  virtual void LogEventTimeSpent(std::string_view place, bool isActive) = 0;
  virtual void LogAdImpressionEvent(const Analytics::AdImpression& adImpression) = 0;
};

}  // namespace Quillon::Services::Bindings
