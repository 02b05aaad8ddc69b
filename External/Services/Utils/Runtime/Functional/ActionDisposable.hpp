#pragma once
#include <functional>

#include "support/IDisposable.hpp"

namespace Quillon::Services::Functional {

// Runs an action on Dispose: once, or on every Dispose when canBeInvokedMultipleTimes. It counts as
// used before the action runs, so a Dispose caused by the action itself, or one after an action that
// failed, does not run a single-use action again.
class ActionDisposable : public virtual Support::IDisposable {
 public:
  // Throws ArgumentNullException when action is empty.
  ActionDisposable(std::function<void()> action, bool canBeInvokedMultipleTimes);

  void Dispose() override;

 private:
  std::function<void()> action;
  bool canBeInvokedMultipleTimes;
  bool wasInvoked = false;
};

}  // namespace Quillon::Services::Functional
