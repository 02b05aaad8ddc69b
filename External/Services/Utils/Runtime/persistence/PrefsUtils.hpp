#pragma once
#include <string_view>

// A plain bool in the preferences' integer slot, without a stored value.
namespace Exts::PrefsUtils {

// True exactly when the stored integer is 1; an absent key gives the default.
bool GetBool(std::string_view key, bool defaultValue);
// Writes 1 or 0 without saving: the value becomes durable at the next save of the store (any write
// through a stored value saves).
void SetBool(std::string_view key, bool value);

}  // namespace Exts::PrefsUtils
