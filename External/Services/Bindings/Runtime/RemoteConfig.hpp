#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IRemoteConfig.hpp"

// The process-wide access point of the configuration.
namespace Quillon::Services::Bindings::RemoteConfig {

// In play mode the first access builds an ImplWithRemote and keeps it for the engine context; outside
// play mode every access builds a new one. A failure to load the defaults reaches the caller and
// keeps nothing, so the next access tries again.
std::shared_ptr<IRemoteConfig> instance();

}  // namespace Quillon::Services::Bindings::RemoteConfig
