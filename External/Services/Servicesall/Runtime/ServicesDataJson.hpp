#pragma once
#include <optional>
#include <string>

// The app's service links, read from the JSON resource "AppServicesData"; a member missing from the
// text stays absent. A pure data record, so a value type.
struct ServicesDataJson {
  std::optional<std::string> MoreAppsIconLink;
  std::optional<std::string> MoreAppsLink;
  std::optional<std::string> MoreAppsName;
  std::optional<std::string> RateIcon;
  std::optional<std::string> RateAndroidLink;
  std::optional<std::string> RateIOSLink;
  std::optional<std::string> RateLocalisationKey;
  std::optional<std::string> SideBannerInfoLink;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("MoreAppsIconLink", self.MoreAppsIconLink);
    v("MoreAppsLink", self.MoreAppsLink);
    v("MoreAppsName", self.MoreAppsName);
    v("RateIcon", self.RateIcon);
    v("RateAndroidLink", self.RateAndroidLink);
    v("RateIOSLink", self.RateIOSLink);
    v("RateLocalisationKey", self.RateLocalisationKey);
    v("SideBannerInfoLink", self.SideBannerInfoLink);
  }
};
