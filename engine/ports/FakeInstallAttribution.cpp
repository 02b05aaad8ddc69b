/*
 * Logs each attribution call, then forwards it unchanged to the local implementation.
 */
#include "engine/ports/FakeInstallAttribution.hpp"

namespace Engine::Ports {

void FakeInstallAttribution::Initialize(const AttributionSettings& settings) {
  // InitializeText builds the logged text, so the masking of key and secret rests on it; the base
  // class gets the full settings.
  log_.Record("Initialize", InitializeText(settings));
  LocalInstallAttribution::Initialize(settings);
}

void FakeInstallAttribution::SetLimitedDataSharing(bool limited) {
  log_.Record("SetLimitedDataSharing", limited ? "true" : "false");
  LocalInstallAttribution::SetLimitedDataSharing(limited);
}

void FakeInstallAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  log_.Record("ReportAdRevenue", RevenueText(revenue));
  LocalInstallAttribution::ReportAdRevenue(revenue);
}

}  // namespace Engine::Ports
