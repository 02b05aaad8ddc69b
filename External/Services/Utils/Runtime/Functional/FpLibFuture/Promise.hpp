#pragma once

namespace Fablet::core::concurrent {

// The completing side of a pending future.
template <class A>
class Promise {
 public:
  virtual ~Promise() = default;
  // Completes with v; completing a second time throws.
  virtual void Complete(A v) = 0;
  // Completes with v unless already completed; true when this call completed it.
  virtual bool TryComplete(A v) = 0;
};

}  // namespace Fablet::core::concurrent
