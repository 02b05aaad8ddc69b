#pragma once
#include <string>

namespace Engine::Ports {

// How the attribution SDK starts. The key and secret are never shown in the clear.
struct AttributionSettings {
  std::string apiKey;
  std::string secret;
  bool limitedDataSharing = false;
};

// One ad-revenue report.
struct AdRevenue {
  std::string platform;  // the mediation platform
  std::string currency;
  double revenue = 0;
  std::string network;   // the ad network that showed the ad

  bool operator==(const AdRevenue&) const = default;
};

// The install-attribution SDK.
class IInstallAttribution {
 public:
  virtual ~IInstallAttribution() = default;
  virtual void Initialize(const AttributionSettings& settings) = 0;
  virtual void SetLimitedDataSharing(bool limited) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Engine::Ports
