#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IRemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// A configuration of the built-in defaults alone: every read answers from them at once, remoteFetched
// is a completed None and initialized a completed Unit. RemoteConfig::instance never builds it.
class ImplWithoutRemote final : public IRemoteConfig {
 public:
  // Loads the built-in defaults; their failure leaves the constructor.
  ImplWithoutRemote();

  const std::shared_ptr<ConfigValue<std::string>>& string_() const override { return stringConfig_; }
  const std::shared_ptr<ConfigValue<bool>>& bool_() const override { return boolConfig_; }
  const std::shared_ptr<ConfigValue<int64_t>>& long_() const override { return longConfig_; }
  Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> remoteFetched() const override;
  const std::shared_ptr<LocalConfigValues>& defaultValues() const override { return defaultValues_; }
  const Fablet::core::concurrent::Future<Functional::Unit>& initialized() const override { return initialized_; }

  Functional::Option<std::string> GetString(const std::string& key) const { return defaultValues_->GetString(key); }
  Functional::Option<bool> GetBool(const std::string& key) const { return defaultValues_->GetBool(key); }
  Functional::Option<int64_t> GetLong(const std::string& key) const { return defaultValues_->GetLong(key); }

 private:
  std::shared_ptr<LocalConfigValues> defaultValues_;
  std::shared_ptr<ConfigValue<std::string>> stringConfig_;
  std::shared_ptr<ConfigValue<bool>> boolConfig_;
  std::shared_ptr<ConfigValue<int64_t>> longConfig_;
  Fablet::core::concurrent::Future<Functional::Unit> initialized_{Functional::Unit::_};
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
