#pragma once
#include <string_view>
#include <vector>

#include "engine/ports/IInstallAttribution.hpp"

namespace Engine::Ports {

// Attribution without a backend: what it is given is kept in memory (the latest kKeptEntries revenues)
// and appended to "attribution.log" in the data folder (rotated at DataFolder::kMaxFileBytes); the key
// and secret appear only as their length.
class LocalInstallAttribution : public IInstallAttribution {
 public:
  static constexpr std::string_view kFileName = "attribution.log";

  void Initialize(const AttributionSettings& settings) override;
  void SetLimitedDataSharing(bool limited) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

  bool initialized() const { return initialized_; }
  bool limitedDataSharing() const { return limitedDataSharing_; }
  const std::vector<AdRevenue>& revenues() const { return revenues_; }

  // The texts of the calls, as the log file and the fake's call log show them.
  static std::string InitializeText(const AttributionSettings& settings);
  static std::string RevenueText(const AdRevenue& revenue);

 private:
  bool initialized_ = false;
  bool limitedDataSharing_ = false;
  std::vector<AdRevenue> revenues_;
};

}  // namespace Engine::Ports
