#pragma once
#include "engine/core/Errors.hpp"
#include "support/Exceptions.hpp"

namespace Engine {

// A task or wait that ended by cancellation. Catchable as Support::OperationCanceledException too.
class OperationCanceledError : public Support::OperationCanceledException, public Error {
 public:
  using Support::OperationCanceledException::OperationCanceledException;
};

// A time-out of WithTimeout, distinct from every failure of the task itself. Catchable as
// Support::TimeoutException too.
class TimeoutError : public Support::TimeoutException, public Error {
 public:
  using Support::TimeoutException::TimeoutException;
};

// AsyncSemaphore::Release beyond the semaphore's maximum count.
class SemaphoreFullError : public Support::InvalidOperationException, public Error {
 public:
  SemaphoreFullError()
      : Support::InvalidOperationException(
            "Adding the specified count to the semaphore would cause it to exceed its maximum count.") {}
};

}  // namespace Engine
