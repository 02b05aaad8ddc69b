#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureSub.hpp"

namespace Fablet::core::concurrent {

FutureSub::FutureSub(FutureSub&& other) noexcept : ops_(other.ops_), caller_(other.caller_) {
  if (ops_) ops_->relocate(other.storage_, storage_);
  other.ops_ = nullptr;
}

FutureSub& FutureSub::operator=(FutureSub&& other) noexcept {
  if (this == &other) return *this;
  if (ops_) ops_->destroy(storage_);
  ops_ = other.ops_;
  caller_ = other.caller_;
  if (ops_) ops_->relocate(other.storage_, storage_);
  other.ops_ = nullptr;
  return *this;
}

FutureSub::~FutureSub() {
  if (ops_) ops_->destroy(storage_);
}

}  // namespace Fablet::core::concurrent
