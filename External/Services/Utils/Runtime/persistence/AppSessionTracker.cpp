/*
 * Counts a launch in the constructor, which runs on the first access through instance(), and
 * serves both counts afterwards. The per-version count is read back from the preferences, the
 * total from its stored value.
 */
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"

#include <string>

#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/Application.hpp"
#include "engine/preferences/Preferences.hpp"

namespace Quillon::Utils {

namespace Preferences = Engine::Preferences;

AppSessionTracker& AppSessionTracker::instance() {
  static Engine::PerEngine<AppSessionTracker> instances;
  return instances.Get();
}

AppSessionTracker::AppSessionTracker()
    : _appTotalSessionCount(Services::Utils::PrefVal::UInt(std::string(SESSION_COUNT_TOTAL), 0)) {
  const std::string& appVersion = Engine::Application::version();
  std::string storedVersion = Preferences::GetString(APP_VERSION, "");
  // A changed version restarts the count at 1, while the same version turns 4 into 5. The stored
  // version has to be read before it is overwritten below.
  int32_t count = storedVersion != appVersion ? 1 : Preferences::GetInt(SESSION_COUNT_CURRENT_VERSION, 0) + 1;
  Preferences::SetString(APP_VERSION, appVersion);
  Preferences::SetInt(SESSION_COUNT_CURRENT_VERSION, count);
  _appTotalSessionCount->set_value(_appTotalSessionCount->value() + 1);
}

int32_t AppSessionTracker::sessionCountForCurrentVersion() {
  // Called only for its effect: without it, a first read would return the count from before this
  // launch.
  instance();
  return Preferences::GetInt(SESSION_COUNT_CURRENT_VERSION, 0);
}

uint32_t AppSessionTracker::sessionCountTotal() { return instance()._appTotalSessionCount->value(); }

}  // namespace Quillon::Utils
