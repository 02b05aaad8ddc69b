#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IRemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// The configuration the app uses. Unreliable reads answer from the defaults until ImplInit announces
// the remote values and from those values alone afterwards (no fallback); local reads always from the
// defaults; remote reads wait for the announcement, polling once per frame, without a time-out.
class ImplWithRemote final : public IRemoteConfig {
 public:
  // Loads the built-in defaults; their failure leaves the constructor.
  ImplWithRemote();

  const std::shared_ptr<ConfigValue<std::string>>& string_() const override { return stringConfig_; }
  const std::shared_ptr<ConfigValue<bool>>& bool_() const override { return boolConfig_; }
  const std::shared_ptr<ConfigValue<int64_t>>& long_() const override { return longConfig_; }
  // A new future on every read, mapped from ImplInit::instance(); never holds None.
  Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> remoteFetched() const override;
  const std::shared_ptr<LocalConfigValues>& defaultValues() const override { return defaultValues_; }
  const Fablet::core::concurrent::Future<Functional::Unit>& initialized() const override { return initialized_; }

 private:
  std::shared_ptr<LocalConfigValues> defaultValues_;
  std::shared_ptr<ConfigValue<std::string>> stringConfig_;
  std::shared_ptr<ConfigValue<bool>> boolConfig_;
  std::shared_ptr<ConfigValue<int64_t>> longConfig_;
  Fablet::core::concurrent::Future<Functional::Unit> initialized_;
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
