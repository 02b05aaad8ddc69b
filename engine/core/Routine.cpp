/*
 * Drives a coroutine frame as an enumerator and owns it, destroying the frame with the object.
 */
#include "engine/core/Routine.hpp"

#include "support/Exceptions.hpp"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  YieldValue& current = handle_.promise().current;
  // Without this, a yield of nothing, which stores nothing, would repeat the previous wait.
  if (!current.isNothing()) current = {};
  handle_.resume();
  // The exchange makes the error leave once; the frame is then done, so later calls return false.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

YieldValue Routine::Current() const {
  if (!handle_ || handle_.done()) return {};
  return handle_.promise().current;
}

const YieldValue* Routine::CurrentInPlace() const {
  return handle_ && !handle_.done() ? &handle_.promise().current : nullptr;
}

void Routine::Reset() { throw Support::NotSupportedException(); }

}  // namespace Engine
