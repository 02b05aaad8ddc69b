#pragma once
#include <functional>

#include "support/IDisposable.hpp"

namespace Quillon::Services::Functional {

// Internal to the functional layer: the handle of a Subject subscription. Spent only once its action
// has returned, so an action that failed runs again on the next Dispose. The action must not dispose
// this same object again from inside itself.
class DisposableAction : public virtual Support::IDisposable {
 public:
  // Throws ArgumentNullException when action is empty.
  explicit DisposableAction(std::function<void()> action);

  void Dispose() override;

 private:
  std::function<void()> action;
  bool isDisposed = false;
};

}  // namespace Quillon::Services::Functional
