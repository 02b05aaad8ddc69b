/*
 * Records each attribution call in memory and then as one line of the log file. The static text
 * helpers build the lines, and the key and secret pass through Masked there, so their characters
 * do not reach the file.
 */
#include "engine/ports/LocalInstallAttribution.hpp"

#include <string>

#include "engine/core/Time.hpp"
#include "engine/ports/DataFolder.hpp"
#include "engine/ports/KeptEntries.hpp"
#include "engine/ports/Secret.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports {

namespace {

void Append(std::string_view text) {
  // The frame count leads the line: a call in frame 12 gives "12 limited data sharing: true".
  DataFolder::AppendLine(LocalInstallAttribution::kFileName, std::to_string(Time::frameCount()) + " " + std::string(text));
}

}  // namespace

std::string LocalInstallAttribution::InitializeText(const AttributionSettings& settings) {
  return "apiKey " + Masked(settings.apiKey) + ", secret " + Masked(settings.secret) +
         ", limitedDataSharing " + (settings.limitedDataSharing ? "true" : "false");
}

std::string LocalInstallAttribution::RevenueText(const AdRevenue& revenue) {
  return revenue.platform + ", " + revenue.currency + " " + Support::ShortestText(revenue.revenue) + ", " +
         revenue.network;
}

void LocalInstallAttribution::Initialize(const AttributionSettings& settings) {
  initialized_ = true;
  limitedDataSharing_ = settings.limitedDataSharing;
  // Only the sharing flag is kept from the settings; the key and secret are not stored in this
  // object.
  Append("initialize: " + InitializeText(settings));
}

void LocalInstallAttribution::SetLimitedDataSharing(bool limited) {
  limitedDataSharing_ = limited;
  Append(std::string("limited data sharing: ") + (limited ? "true" : "false"));
}

void LocalInstallAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  // KeepLatest bounds the list in memory, so older revenues may remain only in the log.
  KeepLatest(revenues_, revenue);
  Append("ad revenue: " + RevenueText(revenue));
}

}  // namespace Engine::Ports
