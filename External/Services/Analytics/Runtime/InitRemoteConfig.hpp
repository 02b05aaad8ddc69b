#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Bindings/Runtime/IRemoteFetched.hpp"
#include "External/Services/Utils/Runtime/FetchInstanceComponent.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Routine.hpp"

// The remote-configuration fetcher: once the analytics sink reports the SDK's dependencies available,
// hands the local defaults to the remote-configuration SDK, fetches, activates and announces the
// remote values to RemoteConfig, which answers reads from the SDK from then on. Runs once per
// component; a faulted or cancelled step ends it for the run (logged), and the values are never
// announced. Adds the console check "Validate RemoteConfig has all values.". Main thread only.
class InitRemoteConfig final : public FetchInstanceComponent<InitRemoteConfig> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InitRemoteConfig";
  // The SDK's minimum fetch interval, in minutes.
  static constexpr uint32_t REFRESH_CACHE_AFTER_MINUTES = 5;

  // The activated values, read from the SDK at every lookup: None when the SDK holds nothing for the
  // key (neither a server value nor a default) or its value cannot be read as the kind.
  class Fetched final : public Quillon::Services::Bindings::IRemoteFetched {
   public:
    Quillon::Services::Functional::Option<std::string> GetString(const std::string& key) const override;
    Quillon::Services::Functional::Option<bool> GetBool(const std::string& key) const override;
    Quillon::Services::Functional::Option<int64_t> GetLong(const std::string& key) const override;
  };

  // Starts the fetch routine, then adds the console button.
  void Start() override;
  Engine::Routine Fetch() override;
  // Logs "Irc run inits" at debug level, then runs the registered callbacks.
  void OnFetched() override;
  void SetupQualityControlTest();
  // The console check: compares every local default with the SDK's remote value and shows the result.
  static void ValidateRemoteConfig();
};
