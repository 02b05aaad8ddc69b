#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/None.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Changes.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Derived.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Joining.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/ElementOf.hpp"
#include "support/Exceptions.hpp"

// Streams tied to time: values passed on once per tick of another stream, and changes let through
// after a delay in scaled game time.
namespace Fablet::core::reactive::ObservableOps {

// Whether the change from oldValue (None for the first value of an activation) to newValue waits.
template <class A>
using DelayPredicate = std::function<bool(const Quillon::Services::Functional::Option<A>& oldValue, const A& newValue)>;
// What to show while a change waits.
template <class A>
using DelayValueGetter = std::function<A(const Quillon::Services::Functional::Option<A>& oldValue, const A& newValue)>;

// At each tick, the latest value since the previous tick, if any; a tick with nothing new emits
// nothing. Subscribes observable, then tickSource.
template <class Src, class Tick, class A = EventOf<Src>, class T = EventOf<Tick>>
std::shared_ptr<IRxObservable2<A>> OncePerTick(const std::shared_ptr<Src>& observable,
                                               const std::shared_ptr<Tick>& tickSource) {
  using Quillon::Services::Functional::Option;
  return detail::Derived<A>([observable, tickSource](const Push<A>& onEvent) {
    auto maybeLastEvent = std::make_shared<Option<A>>();
    auto values = detail::SubscribeUpstream(
        observable, [maybeLastEvent](const A& value) { *maybeLastEvent = Option<A>::Some(value); });
    auto ticks = detail::SubscribeUpstream(tickSource, [maybeLastEvent, onEvent](const T&) {
      if (maybeLastEvent->isNone()) return;
      A value = maybeLastEvent->unsafeGet();
      *maybeLastEvent = Quillon::Services::Functional::None::_;
      onEvent(value);
    });
    return SubscriptionExts::Join(std::move(values), std::move(ticks));
  });
}

// Not lazy: a settable copy of observable's value, set to the value read at each tick until tracker
// is disposed; it notifies only ticks at which the value changed.
template <class Src, class Tick, class A = Support::ElementOf<IRxVal, Src>, class T = EventOf<Tick>>
std::shared_ptr<IRxVal<A>> OncePerTickVal(const std::shared_ptr<Src>& observable,
                                          const std::shared_ptr<Tick>& tickSource,
                                          const std::shared_ptr<ITracker>& tracker) {
  std::shared_ptr<IRxRef<A>> rx = RxRef<>::A(Support::NotNull(observable)->value());
  ObservableSubscribeOps::Subscribe(tickSource, tracker,
                                    [observable, rx](const T&) { rx->set_value(observable->value()); });
  return rx;
}

// The changes of observable (ChangesOpt, default equality), each passed on at once unless
// predicate(old, new) holds: then valueWhileWaiting(old, new) at once and new after seconds of
// scaled game time (ASync::WithDelayFuture, which makes the ASync helper), unless a further change
// came first or new equals the waiting value. A delay whose end nobody watches any more still runs
// out. Defined with the timing layer, in Async/ObservableOps.Timed.hpp.
template <class Src, class P, class G, class A = EventOf<Src>>
  requires std::predicate<P&, const Quillon::Services::Functional::Option<A>&, const A&> &&
           std::convertible_to<std::invoke_result_t<G&, const Quillon::Services::Functional::Option<A>&, const A&>, A>
std::shared_ptr<IRxObservable2<A>> DelayWithPredicate(const std::shared_ptr<Src>& observable, float seconds,
                                                      P predicate, G valueWhileWaiting);

}  // namespace Fablet::core::reactive::ObservableOps
