#pragma once
#include <string>

namespace Quillon::Services::Bindings {

// Where the ad system reports ad revenue for install attribution.
class IAttributionReporter {
 public:
  virtual ~IAttributionReporter() = default;
  virtual void ReportAdRevenue(const std::string& adPlatform, const std::string& adNetwork, const std::string& currency,
                               double revenue) = 0;
};

}  // namespace Quillon::Services::Bindings
