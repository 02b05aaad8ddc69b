#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Async/RoutineFinishedOrStopped.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineState.hpp"
#include "engine/core/IEnumerator.hpp"
#include "support/IDisposable.hpp"

namespace Fablet::core::concurrent {

// A started routine. Disposing it asks it to stop; as an enumerator it can be yielded by another
// routine, which then waits for its end.
class IRoutine : public virtual Support::IDisposable, public virtual Engine::IEnumerator {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "IRoutine";

  // The `OnFinish` event's add and remove (additions: C++ has no event accessors of its own).
  virtual void AddOnFinish(RoutineFinishedOrStopped handler) = 0;
  // Removes the handler's last registration; one that is not registered is ignored.
  virtual void RemoveOnFinish(const RoutineFinishedOrStopped& handler) = 0;
  virtual RoutineState state() const = 0;
};

}  // namespace Fablet::core::concurrent
