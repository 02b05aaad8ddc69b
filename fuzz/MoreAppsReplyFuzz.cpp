// Fuzz target: a reply of the more-apps feeds as the page and the icon read it (the engine's JSON
// utility), the rules its versions, names and links pass, and its Languages table cut down to the
// description keys it names (the input itself is also tried as a Languages text). A selected table is
// always a language table holding only rows of the keys asked for.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "External/Services/Localizedtext/Runtime/LanguageData_JsonFile.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIconInfo.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsInfo.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsLanguages.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/data/JsonUtility.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

namespace {

bool HasSeparatorOrControl(const std::string& text) {
  for (char c : text)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

void CheckName(const std::string& name) {
  if (MoreAppsFeedRules::IsSafeName(name))
    Fuzz::Require(!HasSeparatorOrControl(name) && name != "." && name != "..", "a safe name stays in its folder");
}

void CheckLink(const std::string& url) {
  if (MoreAppsFeedRules::IsOpenableLink(url))
    Fuzz::Require(url.find(' ') == std::string::npos && !HasSeparatorOrControl(url.substr(0, url.find(':'))),
                  "an openable link has a plain scheme and no space");
}

void CheckSelection(const std::string& languages, const std::set<std::string>& keys) {
  const auto selected = MoreAppsLanguages::Select(languages, keys);
  if (!selected) return;
  const auto table = LanguageData_JsonFile::Parse(*selected);
  Fuzz::Require(table.has_value(), "a selection is a language table");
  for (const auto& row : table->Languages)
    Fuzz::Require(keys.contains(row.Key), "a selection holds only keys asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  static Engine::ScopedContext context;
  const std::string text(Fuzz::Text(data, size));
  MoreAppsInfo info;
  try {
    info = Engine::JsonUtility::FromJson<MoreAppsInfo>(text);
    (void)Engine::JsonUtility::FromJson<MoreAppsIconInfo>(text);
  } catch (const Support::ArgumentException&) {  // not a JSON object: the documented refusal
  }
  CheckName(text);
  std::set<std::string> keys{info.MainBannerAppDescriptionKey};
  CheckLink(info.RateUrl);
  CheckLink(info.MainBannerClickUrl);
  if (MoreAppsFeedRules::IsVideoId(info.MainBannerVideoUrl))
    Fuzz::Require(info.MainBannerVideoUrl.size() <= 64 && !HasSeparatorOrControl(info.MainBannerVideoUrl),
                  "a video id is a short plain word");
  if (info.AppList)
    for (const MoreAppsOtherApps& app : *info.AppList) {
      CheckName(app.Name);
      CheckLink(app.ClickUrl);
      keys.insert(app.DescriptionKey);
    }
  CheckSelection(info.Languages, keys);
  CheckSelection(text, keys);
  return 0;
}
