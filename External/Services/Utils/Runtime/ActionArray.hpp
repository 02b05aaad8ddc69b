#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/IAction.hpp"

// Runs its actions in order; an exception from one stops the later ones. The actions are expected live.
class ActionArray final : public IAction {
 public:
  explicit ActionArray(std::vector<std::unique_ptr<IAction>> actions = {}) : _actions(std::move(actions)) {}

  bool hasActions() const { return !_actions.empty(); }
  void Run() override;

 private:
  std::vector<std::unique_ptr<IAction>> _actions;
};
