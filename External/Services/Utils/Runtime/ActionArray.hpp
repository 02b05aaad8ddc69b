#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/IAction.hpp"

// Runs its actions in order; an exception from one stops the later ones. The actions are expected live.
// Stored: the actions by reference (register their kinds with Engine::TypeRegistry<IAction>).
class ActionArray final : public IAction {
 public:
  ActionArray() = default;
  explicit ActionArray(std::vector<std::unique_ptr<IAction>> actions);

  bool hasActions() const { return !_actions.empty(); }
  void Run() override;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v.ByRef("_actions", self._actions);
  }

 private:
  std::vector<std::shared_ptr<IAction>> _actions;
};
