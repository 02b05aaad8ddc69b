#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ITimeContext.hpp"
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent {

// A time context whose waits are engine routines.
class IEngineTimeContext : public virtual ITimeContext {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "IEngineTimeContext";

  // This context's own `After`, which gives the routine that waits; the ITimeContext form returns
  // the same object as a disposable. Renamed (an addition) because C++ cannot overload on the result.
  virtual std::shared_ptr<IRoutine> AfterRoutine(Support::TimeSpan duration, std::function<void()> act) = 0;
  virtual std::string ToString() const = 0;
};

}  // namespace Fablet::core::concurrent
