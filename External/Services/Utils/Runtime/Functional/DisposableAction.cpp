#include "External/Services/Utils/Runtime/Functional/DisposableAction.hpp"

#include <utility>

#include "support/Exceptions.hpp"

namespace Quillon::Services::Functional {

DisposableAction::DisposableAction(std::function<void()> action) : action(std::move(action)) {
  if (!this->action) throw Support::ArgumentNullException("action");
}

DisposableAction::~DisposableAction() {
  if (destroyedWhileRunning) *destroyedWhileRunning = true;
}

void DisposableAction::Dispose() {
  if (isDisposed || !action) return;
  // The action runs from a local, so that it stays alive even when it destroys this object.
  bool destroyed = false;
  destroyedWhileRunning = &destroyed;
  auto running = std::move(action);
  try {
    running();
  } catch (...) {
    if (!destroyed) {
      destroyedWhileRunning = nullptr;
      action = std::move(running);  // still armed: the next Dispose runs it again
    }
    throw;
  }
  if (destroyed) return;
  destroyedWhileRunning = nullptr;
  isDisposed = true;  // spent for good; the action and what it holds go with `running`
}

}  // namespace Quillon::Services::Functional
