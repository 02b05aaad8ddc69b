#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace PlayHouse {

// A new folder "<prefix>-XXXXXX" under the temporary folder, of a name nobody could have taken before,
// for this user only; None with the reason in `error` when it cannot be made.
std::optional<std::string> FreshDataFolder(std::string_view prefix, std::string& error);

}  // namespace PlayHouse
