#pragma once
#include <string_view>

#include "engine/ports/IRemoteConfig.hpp"

namespace Engine::Ports {

// Remote configuration without a server. Every operation completes at the next frame begin; the fetch
// gets the values of the override file in the data folder (RemoteConfigOverride), or none without
// it (a broken file is a console error and changes nothing); activate copies the fetched values to
// the active ones.
class LocalRemoteConfig : public IRemoteConfig {
 public:
  const RemoteConfigSettings& settings() const override { return settings_; }
  Task<void> SetSettings(RemoteConfigSettings settings) override;
  Task<void> SetDefaults(RemoteDefaults defaults) override;
  Task<void> Fetch() override;
  Task<bool> Activate() override;
  ConfigValue GetValue(std::string_view key) const override;

  const RemoteDefaults& defaults() const { return defaults_; }
  const RemoteValues& fetched() const { return fetched_; }
  const RemoteValues& active() const { return active_; }

 protected:
  // The ends of the operations, at their frame.
  void ApplySettings(const RemoteConfigSettings& settings) { settings_ = settings; }
  void ApplyDefaults(RemoteDefaults defaults) { defaults_ = std::move(defaults); }
  // The values become the fetched ones, waiting for Activate.
  void ReceiveFetched(RemoteValues values);
  bool ActivateNow();

 private:
  RemoteConfigSettings settings_;
  RemoteDefaults defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
  bool fetchedPending_ = false;
};

}  // namespace Engine::Ports
