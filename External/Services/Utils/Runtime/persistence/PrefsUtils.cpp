/*
 * Maps a bool to 1 or 0 in the integer preferences and back, keeping no state of its own.
 */
#include "External/Services/Utils/Runtime/persistence/PrefsUtils.hpp"

#include "engine/preferences/Preferences.hpp"

namespace Exts::PrefsUtils {

bool GetBool(std::string_view key, bool defaultValue) {
  // A stored 2 reads as false even when the default is true, unlike PrefVal::Bool, which falls
  // back to the default.
  return Engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) { Engine::Preferences::SetInt(key, value ? 1 : 0); }

}  // namespace Exts::PrefsUtils
