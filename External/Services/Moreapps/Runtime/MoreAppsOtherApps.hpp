#pragma once
#include <string>
#include <string_view>

// One further app of the app-list feed. Server data: Name becomes a file and object name and the
// links are opened, so both are checked before use (MoreAppsFeedRules). A value record.
struct MoreAppsOtherApps {
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsOtherApps";

  // The display name, also the picture's file name (Name + ".png").
  std::string Name;
  std::string DescriptionKey;
  std::string IconUrl;
  // The picture as Base64; empty when it is downloaded from IconUrl.
  std::string IconBinary;
  std::string ClickUrl;
  // A video id; empty for none.
  std::string VideoUrl;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Name", self.Name);
    v("DescriptionKey", self.DescriptionKey);
    v("IconUrl", self.IconUrl);
    v("IconBinary", self.IconBinary);
    v("ClickUrl", self.ClickUrl);
    v("VideoUrl", self.VideoUrl);
  }
};
