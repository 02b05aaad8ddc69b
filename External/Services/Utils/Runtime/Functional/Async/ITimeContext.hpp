#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Async/IClock.hpp"
#include "support/IDisposable.hpp"
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent {

// A clock that can run an action once a span of its time has passed.
class ITimeContext : public virtual IClock {
 public:
  // Disposing the result before the action has run keeps it from running.
  virtual std::shared_ptr<Support::IDisposable> After(Support::TimeSpan duration, std::function<void()> act) = 0;
};

}  // namespace Fablet::core::concurrent
