#pragma once
#include <string>

#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalRemoteConfig.hpp"
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

// The recording fake of remote configuration. Logs every call with its frame. Results are scripted
// per operation ("SetSettings", "SetDefaults", "Fetch", "Activate"); a scripted fetch that succeeds
// brings the server values set with SetServerValues. Unscripted calls answer as the local
// implementation does (the override file in the data folder, at the next frame).
class FakeRemoteConfig final : public LocalRemoteConfig {
 public:
  Task<void> SetSettings(RemoteConfigSettings settings) override;
  Task<void> SetDefaults(RemoteDefaults defaults) override;
  Task<void> Fetch() override;
  Task<bool> Activate() override;

  ResultScript& script() { return script_; }
  void SetServerValues(RemoteValues values) { serverValues_ = std::move(values); }
  CallLog& log() { return log_; }

 private:
  CallLog log_;
  ResultScript script_;
  RemoteValues serverValues_;
};

}  // namespace Engine::Ports
