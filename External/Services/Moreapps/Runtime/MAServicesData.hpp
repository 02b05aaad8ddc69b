#pragma once
#include <optional>

#include "External/Services/Moreapps/Runtime/MaServicesDataJson.hpp"

// The more-apps feed's configuration, parsed from "MoreAppsData" on the first call that succeeds.
// Main thread only.
class MAServicesData {
 public:
  MAServicesData() = delete;

  // The parsed record, for use now. Null when the resource is missing or does not parse strictly
  // into MaServicesDataJson (logged as "Exception while parsing MoreAppsData config: {0}."); a later
  // call tries again.
  static const MaServicesDataJson* GetData();

  // The record once parsed; none before. One per engine context.
  static std::optional<MaServicesDataJson>& m_ServicesData();
};
