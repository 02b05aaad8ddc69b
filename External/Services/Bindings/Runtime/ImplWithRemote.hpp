#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/ImplBase.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// The configuration the app uses. Unreliable reads answer from the defaults until ImplInit announces
// the remote values and from those values alone afterwards (no fallback); local reads always from the
// defaults; remote reads wait for the announcement, polling once per frame, without a time-out.
class ImplWithRemote final : public ImplBase {
 public:
  // Loads the built-in defaults; their failure leaves the constructor.
  ImplWithRemote();

  // A new future on every read, mapped from ImplInit::instance(); never holds None.
  Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> remoteFetched() const override;
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
