#pragma once
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.StaticClass.hpp"

namespace FutureTesting {

// A pending future and the promise that completes it.
template <class A>
std::pair<Fablet::core::concurrent::Future<A>, std::shared_ptr<Fablet::core::concurrent::Promise<A>>> Pending() {
  std::shared_ptr<Fablet::core::concurrent::Promise<A>> promise;
  auto future = Fablet::core::concurrent::Future<>::Async(promise);
  return {future, promise};
}

}  // namespace FutureTesting
