#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/IRemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// Added: what both configurations hold (the defaults table, the three accessors and the initialized
// future); they differ in how they build the accessors and in remoteFetched.
class ImplBase : public IRemoteConfig {
 public:
  const std::shared_ptr<ConfigValue<std::string>>& string_() const final { return stringConfig_; }
  const std::shared_ptr<ConfigValue<bool>>& bool_() const final { return boolConfig_; }
  const std::shared_ptr<ConfigValue<int64_t>>& long_() const final { return longConfig_; }
  const std::shared_ptr<LocalConfigValues>& defaultValues() const final { return defaultValues_; }
  const Fablet::core::concurrent::Future<Functional::Unit>& initialized() const final { return initialized_; }

 protected:
  ImplBase(std::shared_ptr<LocalConfigValues> defaultValues, Fablet::core::concurrent::Future<Functional::Unit> initialized)
      : defaultValues_(std::move(defaultValues)), initialized_(std::move(initialized)) {}

  std::shared_ptr<LocalConfigValues> defaultValues_;
  std::shared_ptr<ConfigValue<std::string>> stringConfig_;
  std::shared_ptr<ConfigValue<bool>> boolConfig_;
  std::shared_ptr<ConfigValue<int64_t>> longConfig_;
  Fablet::core::concurrent::Future<Functional::Unit> initialized_;
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
