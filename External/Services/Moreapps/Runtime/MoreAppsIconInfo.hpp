#pragma once
#include <string>
#include <string_view>

// The reply of the icon feed. Its cache key is "Json_MoreAppsIconInfo_" + version, hence no
// namespace. A pure data record, so a value type.
struct MoreAppsIconInfo {
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsIconInfo";

  // The icon picture as Base64; empty when the feed offers none.
  std::string IconBinary;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("IconBinary", self.IconBinary);
  }
};
