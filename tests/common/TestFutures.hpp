#pragma once
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.StaticClass.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"

namespace TestCommon {

// A pending future and the promise that completes it; `auto [future, promise] = Pending<A>();`
// binds them in that order. Its program links futures.
template <class A>
struct Pending {
  Pending() { future = Fablet::core::concurrent::Future<>::Async(promise); }

  Fablet::core::concurrent::Future<A> future;
  std::shared_ptr<Fablet::core::concurrent::Promise<A>> promise;
};

// A future on the heap, completed with value before anyone listens.
template <class A>
Fablet::core::concurrent::Future<A> CompletedHeapFuture(A value) {
  auto impl = std::make_shared<Fablet::core::concurrent::FutureImpl<A>>();
  impl->Complete(std::move(value));
  return Fablet::core::concurrent::Future<>::Async<A>(impl);
}

}  // namespace TestCommon
