#pragma once
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent {

// A clock: how much of its time has passed since start-up.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual Support::TimeSpan passedSinceStartup() const = 0;
};

}  // namespace Fablet::core::concurrent
