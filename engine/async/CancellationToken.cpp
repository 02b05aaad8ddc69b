/*
 * Forwards to the shared state when there is one; a token without state reports no cancellation
 * and drops the callback it is given.
 */
#include "engine/async/CancellationToken.hpp"

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationState.hpp"

namespace Engine {

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled(); }

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!state_) return {};
  uint64_t id = state_->Register(std::move(fn));
  // Id 0 means nothing stayed listed, so the handle has nothing to remove.
  return id == 0 ? CancellationRegistration() : CancellationRegistration(state_, id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

}  // namespace Engine
