#pragma once
#include <optional>
#include <string>
#include <string_view>

// Addition: what the more-apps feed takes from its server, whose data is untrusted. Stateless; any
// thread.
namespace MoreAppsFeedRules {

// Whether a version or an app name may become a folder or file name: one path segment of
// [A-Za-z0-9_.-] that is not "." or ".." (the rule of Engine::Files::SafeJoin).
bool IsSafeName(std::string_view name);
// Whether a button may open the address: an http, https or market link (the scheme in any case)
// with something after "://" and no space or control character anywhere.
bool IsOpenableLink(std::string_view url);
// Whether the text is a video id: 1 to 64 of [A-Za-z0-9_-].
bool IsVideoId(std::string_view id);
// persistentDataPath + "/" + feed + "/" + version + "/"; none for a version that is no safe name.
std::optional<std::string> VersionFolder(std::string_view feed, std::string_view version);

}  // namespace MoreAppsFeedRules
