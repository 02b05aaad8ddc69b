/*
 * Answers a run request with an error log and runs nothing, so a missing runner shows up in the
 * log while the caller carries on.
 */
#include "External/Services/Bindings/Runtime/IGameActionsRunner.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Bindings {

void IGameActionsRunner::NoOp::RunPostShopItemAcquireData(const std::shared_ptr<IGameAction>& data) {
  // A null action prints as empty text between the backquotes.
  Log::Error(Support::Format("Trying to run post shop item acquire data `{0}` but no runner is set! ",
                             data ? data->ToString() : std::string()) +
             "Make sure that you have a proper implementation of `IGameActionsRunner` registered in services and that "
             "it is not null.");
}

}  // namespace Quillon::Services::Bindings
