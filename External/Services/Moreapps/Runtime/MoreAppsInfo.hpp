#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Moreapps/Runtime/MoreAppsOtherApps.hpp"

// The reply of the app-list feed: the featured app, the further apps and their description texts.
// Read leniently with the engine's JSON utility; its cache key is "Json_MoreAppsInfo_" + version,
// hence no namespace. A pure data record, so a value type.
struct MoreAppsInfo {
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsInfo";

  // Echo of the requesting app and system; not used.
  std::string CurAppName;
  std::string CurOs;
  std::string MainBannerAppName;
  std::string MainBannerAppDescriptionKey;
  std::string RateUrl;
  // The featured picture and the featured app's icon, each by address or as Base64.
  std::string MainBannerImageUrl;
  std::string MainBannerImageBinary;
  std::string MainBannerIconUrl;
  std::string MainBannerIconBinary;
  std::string MainBannerClickUrl;
  // A video id; empty for none.
  std::string MainBannerVideoUrl;
  // None when the reply has no list (or null): such a reply is not stored.
  std::optional<std::vector<MoreAppsOtherApps>> AppList;
  // Base64 of a UTF-16 (little-endian) language table holding the description texts.
  std::string Languages;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("CurAppName", self.CurAppName);
    v("CurOs", self.CurOs);
    v("MainBannerAppName", self.MainBannerAppName);
    v("MainBannerAppDescriptionKey", self.MainBannerAppDescriptionKey);
    v("RateUrl", self.RateUrl);
    v("MainBannerImageUrl", self.MainBannerImageUrl);
    v("MainBannerImageBinary", self.MainBannerImageBinary);
    v("MainBannerIconUrl", self.MainBannerIconUrl);
    v("MainBannerIconBinary", self.MainBannerIconBinary);
    v("MainBannerClickUrl", self.MainBannerClickUrl);
    v("MainBannerVideoUrl", self.MainBannerVideoUrl);
    v("AppList", self.AppList);
    v("Languages", self.Languages);
  }
};
