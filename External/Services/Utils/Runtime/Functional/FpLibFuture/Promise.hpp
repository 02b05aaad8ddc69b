#pragma once

namespace Fablet::core::concurrent {

// The completing side of a pending future. Main thread only, like the listeners it runs (asserted in
// debug builds); another thread completes it through Engine::PostToMainThread.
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
