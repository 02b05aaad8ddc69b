/*
 * Holds the non-template parts of the static Observable<>: storage for its two hooks, the adapter
 * from argumentless callbacks to a Unit stream, and the log entry for a subscriber that throws.
 * The adapter builds on FromEvent, which decides when to register and unregister.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"

#include <unordered_map>
#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/PerEngine.hpp"
#include "support/Format.hpp"

namespace Fablet::core::reactive {

using Quillon::Services::Functional::Unit;

Observable<>::OnError& Observable<>::onError() {
  // Built on the first call; the reference returned lets callers set the hook in place.
  static Engine::PerEngine<OnError> hook;
  return hook.Get();
}

Observable<>::OnException& Observable<>::onException() {
  static Engine::PerEngine<OnException> hook;
  return hook.Get();
}

std::shared_ptr<Observable<Unit>> Observable<>::FromEventUnit(
    std::function<void(const Support::Delegate<void()>&)> registerCallback,
    std::function<void(const Support::Delegate<void()>&)> unregisterCallback) {
  // Looked up by the push callback's identity; never iterated.
  struct IdentityHash {
    size_t operator()(const Push<Unit>& push) const { return static_cast<size_t>(push.GetHashCode()); }
  };
  using Mapping = std::unordered_map<Push<Unit>, Support::Delegate<void()>, IdentityHash>;
  // Shared by both lambdas, so unregistering finds the very delegate that registering stored for
  // that push.
  auto mapping = std::make_shared<Mapping>();
  return FromEvent<Unit>(
      [mapping, registerCallback = std::move(registerCallback)](const Push<Unit>& push) {
        Support::Delegate<void()> action = [push] { push(Unit::_); };
        (*mapping)[push] = action;
        registerCallback(action);
      },
      [mapping, unregisterCallback = std::move(unregisterCallback)](const Push<Unit>& push) {
        auto entry = mapping->find(push);
        if (entry == mapping->end()) return;
        // Copied because erase destroys the entry; erasing first makes a repeated call with this
        // push return above.
        auto action = entry->second;
        mapping->erase(entry);
        unregisterCallback(action);
      });
}

namespace detail {

// DeliveryFailed calls this before it ends the throwing subscriber's record.
void ReportEventFailure(const Support::ExceptionRef& failure) {
  Log::Exception(failure, "message", Support::Format("Exception on event, unsubscribing! {0}\n\n", failure));
}

}  // namespace detail
}  // namespace Fablet::core::reactive
