/*
 * Unregisters a callback once; an empty registration or an expired state makes Dispose do nothing.
 */
#include "engine/async/CancellationRegistration.hpp"

#include "engine/async/CancellationState.hpp"

namespace Engine {

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  if (auto state = state_.lock()) state->Unregister(id_);
  state_.reset();
  id_ = 0;
}

}  // namespace Engine
