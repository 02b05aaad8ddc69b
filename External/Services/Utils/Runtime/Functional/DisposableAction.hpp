#pragma once
#include <functional>

#include "support/IDisposable.hpp"

namespace Quillon::Services::Functional {

// Internal to the functional layer: the handle of a Subject subscription. Spent only once its action
// has returned, so an action that failed runs again on the next Dispose. The action may drop the last
// owner of this object; a Dispose from inside the action itself does nothing.
class DisposableAction : public virtual Support::IDisposable {
 public:
  // Throws ArgumentNullException when action is empty.
  explicit DisposableAction(std::function<void()> action);
  ~DisposableAction() override;
  DisposableAction(const DisposableAction&) = delete;
  DisposableAction& operator=(const DisposableAction&) = delete;

  void Dispose() override;

 private:
  std::function<void()> action;
  bool isDisposed = false;
  // Set while the action runs, so that Dispose learns when the action destroyed this object.
  bool* destroyedWhileRunning = nullptr;
};

}  // namespace Quillon::Services::Functional
