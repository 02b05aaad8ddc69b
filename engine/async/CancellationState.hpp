#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/async/CancellationRegistration.hpp"

namespace Engine::detail {

// The shared state behind a CancellationSource and its tokens. Thread-safe: the flag may be read and
// callbacks registered or removed from any thread; callbacks run on the thread that cancels.
class CancellationState {
 public:
  CancellationState() = default;
  CancellationState(const CancellationState&) = delete;
  CancellationState& operator=(const CancellationState&) = delete;
  // Releases the registrations a linked source holds on its parents.
  ~CancellationState();

  bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
  // Sets the flag once, then runs the callbacks in registration order; an exception leaving one is
  // written to the console and the rest still run.
  void Cancel();
  // Runs fn inside Cancel, or at once when cancellation was already requested (id 0 then).
  uint64_t Register(std::function<void()> fn);
  void Unregister(uint64_t id);
  // Keeps the registration on a parent token for as long as this state lives.
  void AddParentRegistration(CancellationRegistration registration);

 private:
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  std::deque<std::pair<uint64_t, std::function<void()>>> callbacks_;
  uint64_t lastId_ = 0;
  std::vector<CancellationRegistration> parents_;
};

}  // namespace Engine::detail
