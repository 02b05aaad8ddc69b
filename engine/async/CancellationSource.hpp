#pragma once
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.hpp"

namespace Engine {

// Signals cancellation to its tokens. A handle: copies refer to the same source, so it can be
// captured by callbacks. Thread-safe.
class CancellationSource {
 public:
  CancellationSource();
  // A source that is also cancelled when any of the tokens is; cancelled at once when one already is.
  // The links go when the linked source and all its tokens are gone.
  static CancellationSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  // Idempotent. Runs the tokens' registered callbacks before it returns; waits on the tokens end at
  // their next check in their own phase, never inside this call.
  void Cancel() const;

  friend bool operator==(const CancellationSource& a, const CancellationSource& b) { return a.state_ == b.state_; }

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Engine
