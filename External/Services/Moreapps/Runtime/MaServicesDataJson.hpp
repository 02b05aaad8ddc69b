#pragma once
#include <string>
#include <string_view>

// The more-apps feed's addresses and this app's name on the feed server, read strictly from the
// built-in resource "MoreAppsData". A pure data record, so a value type.
struct MaServicesDataJson {
  static constexpr std::string_view typeNamespace = "", typeName = "MaServicesDataJson";

  // The icon feed (POST).
  std::string MoreAppsIconLink;
  // The version text (GET).
  std::string MoreAppsVersionUrl;
  // The app-list feed (POST).
  std::string MoreAppsLink;
  std::string MoreAppsName;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("MoreAppsIconLink", self.MoreAppsIconLink);
    v("MoreAppsVersionUrl", self.MoreAppsVersionUrl);
    v("MoreAppsLink", self.MoreAppsLink);
    v("MoreAppsName", self.MoreAppsName);
  }
};
