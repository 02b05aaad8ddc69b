#include "External/Services/Utils/Runtime/ActionArray.hpp"

void ActionArray::Run() {
  for (const std::unique_ptr<IAction>& action : _actions) action->Run();
}
