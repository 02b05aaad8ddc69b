#pragma once
#include <functional>
#include <memory>

#include "engine/async/CancellationRegistration.hpp"

namespace Engine {

namespace detail {
class CancellationState;
}

// Observes a CancellationSource. A default token is None: it is never cancelled. Reading the flag is
// safe from any thread, so pool work may poll it.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  // False for None: nothing can ever cancel it.
  bool CanBeCanceled() const { return state_ != nullptr; }
  // fn runs inside the source's Cancel (on the cancelling thread), or at once when cancellation was
  // already requested. Waits never resume inside Cancel; they see it at their next check.
  CancellationRegistration Register(std::function<void()> fn) const;
  // Throws OperationCanceledError once cancellation is requested.
  void ThrowIfCancellationRequested() const;

  // Tokens of the same source are equal; all None tokens are equal.
  friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Engine
