/*
 * Runs a registered callback at most once, either from the list that Cancel drains or directly in
 * Register when the flag is already set. One mutex guards the list, and the flag changes under it.
 * Callbacks are called with the mutex released, so they may register or unregister on this same
 * state.
 */
#include "engine/async/CancellationState.hpp"

#include <algorithm>

#include "engine/core/Contain.hpp"

namespace Engine::detail {

CancellationState::~CancellationState() {
  for (CancellationRegistration& parent : parents_) parent.Dispose();
}

void CancellationState::Cancel() {
  {
    std::lock_guard lock(mutex_);
    // A second caller returns here, possibly while the first is still running callbacks.
    if (cancelled_.exchange(true, std::memory_order_acq_rel)) return;
  }
  // One at a time, so a callback that removes a later one keeps it from running.
  while (true) {
    std::function<void()> fn;
    {
      std::lock_guard lock(mutex_);
      if (callbacks_.empty()) break;
      fn = std::move(callbacks_.front().second);
      callbacks_.pop_front();
    }
    Contain(nullptr, fn);
  }
}

uint64_t CancellationState::Register(std::function<void()> fn) {
  if (!fn) return 0;
  {
    std::lock_guard lock(mutex_);
    // Checked under the mutex that Cancel holds to set the flag, so fn is either listed before the
    // drain ends or run below, not lost between.
    if (!cancelled()) {
      callbacks_.emplace_back(++lastId_, std::move(fn));
      return lastId_;
    }
  }
  Contain(nullptr, fn);
  return 0;
}

void CancellationState::Unregister(uint64_t id) {
  std::function<void()> removed;  // released after the lock: its captures may do anything
  std::lock_guard lock(mutex_);
  auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [id](const auto& c) { return c.first == id; });
  if (it == callbacks_.end()) return;
  removed = std::move(it->second);
  callbacks_.erase(it);
}

void CancellationState::AddParentRegistration(CancellationRegistration registration) {
  std::lock_guard lock(mutex_);
  parents_.push_back(std::move(registration));
}

}  // namespace Engine::detail
