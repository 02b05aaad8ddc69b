#pragma once
#include <cstdint>
#include <new>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/HandleBlocks.hpp"

namespace Fablet::core::concurrent::detail {

// What the handles of a heap future's waiting callbacks reach it through, instead of a weak reference
// the future would keep to itself: the future lets go of it when it goes, so a handle neither keeps its
// future alive nor outlives it unknowingly. Made from a handle block at the first handle and shared by
// the future and its handles. Main thread only, like futures, so its count is plain.
class FutureLink {
 public:
  FutureLink(const FutureLink&) = delete;
  FutureLink& operator=(const FutureLink&) = delete;

  // A link held by the future alone.
  static FutureLink* Make(void* future) { return ::new (HandleBlocks::Take()) FutureLink(future); }

  // The future, or null once it has gone.
  void* future() const { return future_; }
  void Hold() { ++holders_; }
  // Frees the link with its last holder.
  void Release() {
    if (--holders_ != 0) return;
    this->~FutureLink();
    HandleBlocks::Give(this);
  }
  // The future's own release, as it goes.
  void FutureGone() {
    future_ = nullptr;
    Release();
  }

 private:
  explicit FutureLink(void* future) : future_(future) {}
  ~FutureLink() = default;

  void* future_;
  uint32_t holders_ = 1;
};

}  // namespace Fablet::core::concurrent::detail
