#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFuture.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::concurrent::IHeapFutureExts {

// The heap future as an ASync future.
template <class A>
Future<A> AsFuture(const std::shared_ptr<IHeapFuture<A>>& f) {
  return Future<>::A(f);
}

// True and the value once completed; false and A's default while pending.
template <class A>
bool ValueOut(const std::shared_ptr<IHeapFuture<A>>& f, A& a) {
  return Support::NotNull(f)->value().ValueOut(a);
}

}  // namespace Fablet::core::concurrent::IHeapFutureExts
