/*
 * Judges text from the feed before it becomes a path, an opened address or a video id. The checks
 * compare plain ASCII and only return a verdict; VersionFolder also builds a path, once SafeJoin
 * has accepted the version.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsFeedRules.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Application.hpp"
#include "engine/files/Files.hpp"

namespace MoreAppsFeedRules {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return p == Lower(t); });
}

bool IsIdCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool IsSafeName(std::string_view name) { return Engine::Files::SafeJoin("", name).has_value(); }

bool IsOpenableLink(std::string_view url) {
  constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
  const bool known = std::any_of(schemes.begin(), schemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme);
  });
  const bool printable = std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
    // character without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  return known && printable;
}

bool IsVideoId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), IsIdCharacter);
}

std::optional<std::string> VersionFolder(std::string_view feed, std::string_view version) {
  std::optional<std::string> folder =
      Engine::Files::SafeJoin(Engine::Application::persistentDataPath() + "/" + std::string(feed), version);
  if (!folder) return std::nullopt;
  return *folder + "/";
}

}  // namespace MoreAppsFeedRules
