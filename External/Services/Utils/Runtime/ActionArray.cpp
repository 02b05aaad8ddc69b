/*
 * Takes over a list of uniquely owned actions as shared ones and runs them in list order.
 */
#include "External/Services/Utils/Runtime/ActionArray.hpp"

ActionArray::ActionArray(std::vector<std::unique_ptr<IAction>> actions) {
  for (auto& action : actions) _actions.push_back(std::move(action));
}

void ActionArray::Run() {
  for (size_t i = 0; i < _actions.size(); ++i) {
    // The local shared pointer keeps the action alive until its Run returns, even if its list
    // entry goes.
    std::shared_ptr<IAction> action = _actions[i];
    action->Run();
  }
}
