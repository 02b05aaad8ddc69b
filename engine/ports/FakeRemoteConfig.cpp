/*
 * Logs each remote-configuration operation and answers it from the script, or through the local
 * implementation when nothing is scripted. A scripted answer hands ScriptedTask the result and the
 * work to do, and that work goes through the inherited functions.
 */
#include "engine/ports/FakeRemoteConfig.hpp"

#include "engine/ports/ScriptedTask.hpp"

namespace Engine::Ports {

Task<void> FakeRemoteConfig::SetSettings(RemoteConfigSettings settings) {
  auto result = script_.Take("SetSettings");
  log_.Record("SetSettings",
              "fetchTimeout=" + std::to_string(settings.fetchTimeoutInMilliseconds) +
                  ", minimumFetchInterval=" + std::to_string(settings.minimumFetchIntervalInMilliseconds),
              !result);
  if (!result) return LocalRemoteConfig::SetSettings(settings);
  // Captured by value, so the work does not depend on this call's parameter still existing.
  return ScriptedTask<void>(*result, [this, settings] { ApplySettings(settings); });
}

Task<void> FakeRemoteConfig::SetDefaults(RemoteDefaults defaults) {
  auto result = script_.Take("SetDefaults");
  // Logs the number of defaults, not their contents, before they are moved below.
  log_.Record("SetDefaults", std::to_string(defaults.size()) + " values", !result);
  if (!result) return LocalRemoteConfig::SetDefaults(std::move(defaults));
  return ScriptedTask<void>(*result, [this, defaults] { ApplyDefaults(defaults); });
}

Task<void> FakeRemoteConfig::Fetch() {
  auto result = script_.Take("Fetch");
  log_.Record("Fetch", {}, !result);
  if (!result) return LocalRemoteConfig::Fetch();
  // The server values are read when the work runs, not when Fetch is called.
  return ScriptedTask<void>(*result, [this] { ReceiveFetched(serverValues_); });
}

Task<bool> FakeRemoteConfig::Activate() {
  auto result = script_.Take("Activate");
  log_.Record("Activate", {}, !result);
  if (!result) return LocalRemoteConfig::Activate();
  return ScriptedTask<bool>(*result, [this] { return ActivateNow(); });
}

}  // namespace Engine::Ports
