/*
 * Keeps one promise and its future per engine context, so code can wait for the remote values
 * before they exist. Init completes the promise, and holders of the future get the same values
 * whether they asked before or after that.
 */
#include "External/Services/Bindings/Runtime/ImplInit.hpp"

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "engine/context/PerEngine.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Bindings::RemoteConfig::ImplInit {

namespace {

using Fetched = std::shared_ptr<IRemoteFetched>;

// The promise and the future side of one FutureImpl.
struct Announcement {
  // Must stay the first member, because the two below are initialised from it in declaration
  // order.
  std::shared_ptr<Fablet::core::concurrent::FutureImpl<Fetched>> impl =
      std::make_shared<Fablet::core::concurrent::FutureImpl<Fetched>>();
  std::shared_ptr<Fablet::core::concurrent::Promise<Fetched>> promise = impl;
  Fablet::core::concurrent::Future<Fetched> instance{
      std::shared_ptr<Fablet::core::concurrent::IHeapFuture<Fetched>>(impl)};
};

Announcement& Current() {
  static Engine::PerEngine<Announcement> announcement;
  return *announcement;
}

}  // namespace

const std::shared_ptr<Fablet::core::concurrent::Promise<Fetched>>& promise() { return Current().promise; }

const Fablet::core::concurrent::Future<Fetched>& instance() { return Current().instance; }

void Init(std::shared_ptr<IRemoteFetched> remoteFetched) {
  // Checked before completing, so a rejected null leaves the promise open for a later valid call.
  if (!remoteFetched) throw Support::ArgumentNullException("remoteFetched");
  promise()->Complete(std::move(remoteFetched));
}

}  // namespace Quillon::Services::Bindings::RemoteConfig::ImplInit
