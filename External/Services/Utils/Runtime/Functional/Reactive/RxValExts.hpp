#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <source_location>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "support/ElementOf.hpp"
#include "support/Exceptions.hpp"

// The static class `RxValExts`: subscribing to a reactive value for its changes only.
namespace Fablet::core::reactive::RxValExts {

// The value's own SubscribeWithoutEmit; the caller information is accepted and not used.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>>
  requires std::invocable<F&, const A&>
std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<Src>& rxVal,
                                                    const std::shared_ptr<ITracker>& tracker, F onEvent,
                                                    data::CallerData caller = std::source_location::current()) {
  static_cast<void>(caller);
  return Support::NotNull(rxVal)->SubscribeWithoutEmit(tracker, std::function<void(const A&)>(std::move(onEvent)));
}

// onEvent runs at most once, with the first change after the call, and the subscription then ends.
// A value whose upstream emits while it attaches calls the handler before its handle is known; the
// handle is ended as soon as it is.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>>
  requires std::invocable<F&, const A&>
std::shared_ptr<ISubscription> SubscribeWithoutEmitForOneEvent(const std::shared_ptr<Src>& rxVal,
                                                                const std::shared_ptr<ITracker>& tracker, F onEvent) {
  struct State {
    std::shared_ptr<ISubscription> subscription;
    bool fired = false;
  };
  auto state = std::make_shared<State>();
  auto subscription = Support::NotNull(rxVal)->SubscribeWithoutEmit(
      tracker, std::function<void(const A&)>([state, onEvent = std::move(onEvent)](const A& a) mutable {
        if (state->fired) return;
        state->fired = true;
        onEvent(a);
        if (state->subscription) state->subscription->Dispose();
      }));
  state->subscription = subscription;
  if (state->fired) subscription->Dispose();
  return subscription;
}

}  // namespace Fablet::core::reactive::RxValExts
