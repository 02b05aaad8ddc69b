/*
 * Move-assigns a callback record, ending the callback it held before taking the other's.
 */
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureSub.hpp"

namespace Fablet::core::concurrent {

FutureSub& FutureSub::operator=(FutureSub&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  // Set before TakeCallback, which reads it to choose between relocating and copying bytes.
  ops_ = other.ops_;
  TakeCallback(other);
  return *this;
}

}  // namespace Fablet::core::concurrent
