#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

namespace detail {
class CancellationState;
}

// A callback registered on a cancellation token. Dispose removes it if it has not run; dropping the
// registration without Dispose leaves the callback registered. Copies refer to the same registration.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}

  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  uint64_t id_ = 0;
};

}  // namespace Engine
