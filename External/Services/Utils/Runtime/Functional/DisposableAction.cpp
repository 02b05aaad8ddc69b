#include "External/Services/Utils/Runtime/Functional/DisposableAction.hpp"

#include <utility>

#include "support/Exceptions.hpp"

namespace Quillon::Services::Functional {

DisposableAction::DisposableAction(std::function<void()> action) : action(std::move(action)) {
  if (!this->action) throw Support::ArgumentNullException("action");
}

void DisposableAction::Dispose() {
  if (isDisposed) return;
  action();
  isDisposed = true;
  action = nullptr;  // spent for good: release what it holds
}

}  // namespace Quillon::Services::Functional
