#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IRemoteFetched.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"

// The announcement of the remote values, shared by every configuration object of the engine context
// (each context starts unannounced). Main thread only.
namespace Quillon::Services::Bindings::RemoteConfig::ImplInit {

const std::shared_ptr<Fablet::core::concurrent::Promise<std::shared_ptr<IRemoteFetched>>>& promise();
// Completes when Init runs.
const Fablet::core::concurrent::Future<std::shared_ptr<IRemoteFetched>>& instance();
// Announces the activated remote values (called once, by the fetcher). A second call throws from the
// promise; a null argument throws ArgumentNullException.
void Init(std::shared_ptr<IRemoteFetched> remoteFetched);

}  // namespace Quillon::Services::Bindings::RemoteConfig::ImplInit
