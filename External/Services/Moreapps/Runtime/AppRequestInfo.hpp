#pragma once
#include <string>
#include <string_view>
#include <utility>

// The body of a more-apps feed request: this app's name on the feed server and its system. A pure
// data record, so a value type.
struct AppRequestInfo {
  static constexpr std::string_view typeNamespace = "", typeName = "AppRequestInfo";

  AppRequestInfo() = default;
  explicit AppRequestInfo(std::string appName) : AppName(std::move(appName)) {}

  std::string AppName;
  std::string OS = "Android";

  // {"AppName":…,"OS":"Android"}, written by the engine's JSON utility.
  std::string GetJson() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("AppName", self.AppName);
    v("OS", self.OS);
  }
};
