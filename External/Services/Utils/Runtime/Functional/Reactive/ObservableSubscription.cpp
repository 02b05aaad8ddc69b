/*
 * Reports a handle that died while still subscribed, reached from IsSubscribed on each check of
 * such a record, and renders a record's flags as text.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscription.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Fablet::core::reactive {

// Logging comes first, so the loss is recorded even if the hook is empty or throws.
void ObservableSubscription::ReportLostHandle() {
  const std::string message = lostHandleMessage;
  Log::Error(message);
  // Copied: the hook may replace itself.
  if (auto hook = Observable<>::onError()) hook(message);
}

// A lost handle does not show: an active record with reclaimed set still prints (True, False).
std::string ObservableSubscription::ToString() const {
  return Support::Format("{0}({1}, {2})", "ObservableSubscription", active(), haveUnsubscribed());
}

}  // namespace Fablet::core::reactive
