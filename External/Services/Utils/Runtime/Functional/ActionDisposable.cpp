#include "External/Services/Utils/Runtime/Functional/ActionDisposable.hpp"

#include <utility>

#include "support/Exceptions.hpp"

namespace Quillon::Services::Functional {

ActionDisposable::ActionDisposable(std::function<void()> action, bool canBeInvokedMultipleTimes)
    : action(std::move(action)), canBeInvokedMultipleTimes(canBeInvokedMultipleTimes) {
  if (!this->action) throw Support::ArgumentNullException("action");
}

void ActionDisposable::Dispose() {
  if (wasInvoked && !canBeInvokedMultipleTimes) return;
  wasInvoked = true;
  if (canBeInvokedMultipleTimes) {
    action();
    return;
  }
  // Spent for good: release what the action holds, and keep it alive while it runs even if it drops
  // the last owner of this object.
  auto spent = std::move(action);
  spent();
}

}  // namespace Quillon::Services::Functional
