#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/ConfigValue.hpp"
#include "External/Services/Bindings/Runtime/IRemoteValues.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

namespace Quillon::Services::Bindings {

namespace RemoteConfig {
class LocalConfigValues;
}

// The configuration by key: the built-in defaults until the remote values are announced, the remote
// values from then on (see RemoteConfig::instance). Main thread only.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual const std::shared_ptr<ConfigValue<std::string>>& string_() const = 0;
  virtual const std::shared_ptr<ConfigValue<bool>>& bool_() const = 0;
  virtual const std::shared_ptr<ConfigValue<int64_t>>& long_() const = 0;
  // Completes with Some(remote values) when they are announced.
  virtual Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> remoteFetched() const = 0;
  // The built-in defaults table.
  virtual const std::shared_ptr<RemoteConfig::LocalConfigValues>& defaultValues() const = 0;
  // Completes when the remote values are announced.
  virtual const Fablet::core::concurrent::Future<Functional::Unit>& initialized() const = 0;
};

}  // namespace Quillon::Services::Bindings
