#pragma once
#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalInstallAttribution.hpp"

namespace Engine::Ports {

// The recording fake of install attribution: logs every call with its frame (key and secret
// masked) and keeps what it received, as the local implementation does.
class FakeInstallAttribution final : public LocalInstallAttribution {
 public:
  void Initialize(const AttributionSettings& settings) override;
  void SetLimitedDataSharing(bool limited) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

  CallLog& log() { return log_; }

 private:
  CallLog log_;
};

}  // namespace Engine::Ports
