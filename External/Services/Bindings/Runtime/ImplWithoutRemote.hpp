#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/ImplBase.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// A configuration of the built-in defaults alone: every read answers from them at once, remoteFetched
// is a completed None and initialized a completed Unit. RemoteConfig::instance never builds it.
class ImplWithoutRemote final : public ImplBase {
 public:
  // Loads the built-in defaults; their failure leaves the constructor.
  ImplWithoutRemote();

  Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> remoteFetched() const override;

  Functional::Option<std::string> GetString(const std::string& key) const { return defaultValues_->GetString(key); }
  Functional::Option<bool> GetBool(const std::string& key) const { return defaultValues_->GetBool(key); }
  Functional::Option<int64_t> GetLong(const std::string& key) const { return defaultValues_->GetLong(key); }
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
