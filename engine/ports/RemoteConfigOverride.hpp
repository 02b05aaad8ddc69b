#pragma once
#include <optional>
#include <string_view>

#include "engine/ports/IRemoteConfig.hpp"

namespace Engine::Ports::RemoteConfigOverride {

// The local stand-in for the server: "remote-config.json" in the data folder, a JSON object of keys
// to booleans, integers, numbers or texts ({"AdsPriority": "House", "CanWatchAds": true}).
inline constexpr std::string_view kFileName = "remote-config.json";

// The values of the file's text. None, after a console error, when the text is not a JSON object;
// a member of another kind (object, array, null) is skipped with a console warning.
std::optional<RemoteValues> Parse(std::string_view text);

}  // namespace Engine::Ports::RemoteConfigOverride
