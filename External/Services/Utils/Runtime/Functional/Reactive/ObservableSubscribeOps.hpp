#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <source_location>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "support/ElementOf.hpp"
#include "support/Exceptions.hpp"
#include "support/IDisposable.hpp"

// The operations through which all code subscribes to an event stream or a reactive value. Each takes
// the tracker that owns the subscription; a reactive value delivers its current value during the call
// (its own raw subscribe does so), a plain stream only later events. An empty stream pointer throws
// NullReferenceException.
namespace Fablet::core::reactive::ObservableSubscribeOps {

template <class Src>
using EventOf = Support::ElementOf<IRxObservable2, Src>;

// The subscription's handle, already tracked by tracker; ending it early also untracks it.
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&>
std::shared_ptr<ISubscription> Subscribe(const std::shared_ptr<Src>& observable,
                                         const std::shared_ptr<ITracker>& tracker, F onEvent) {
  std::shared_ptr<ISubscription> subscription;
  Support::NotNull(observable)
      ->Subscribe_UseExtensionMethodInstead(tracker, std::function<void(const A&)>(std::move(onEvent)), subscription);
  return subscription;
}

// The handler also gets its own handle, in place before the first delivery (the raw subscribe writes it
// before it tracks it or attaches upstream). The handler keeps its handle, so the subscription lasts
// while the stream keeps the subscriber, even when the caller drops the returned handle.
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&, const std::shared_ptr<ISubscription>&> && (!std::invocable<F&, const A&>)
std::shared_ptr<ISubscription> Subscribe(const std::shared_ptr<Src>& observable,
                                         const std::shared_ptr<ITracker>& tracker, F onChange) {
  auto handle = std::make_shared<std::shared_ptr<ISubscription>>();
  Support::NotNull(observable)
      ->Subscribe_UseExtensionMethodInstead(
          tracker, std::function<void(const A&)>([onChange = std::move(onChange), handle](const A& a) mutable {
            onChange(a, *handle);
          }),
          *handle);
  return *handle;
}

// At most one value reaches onEvent: the handle ends before onEvent runs.
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&>
std::shared_ptr<ISubscription> subscribeForOneEvent(const std::shared_ptr<Src>& observable,
                                                    const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return Subscribe(observable, tracker,
                   [onEvent = std::move(onEvent)](const A& a, const std::shared_ptr<ISubscription>& self) mutable {
                     self->Unsubscribe();
                     onEvent(a);
                   });
}

// Ends the subscription held in the slot, then subscribes with the no-op tracker and stores the new
// handle there: the slot is its only owner. The slot must hold a handle (Subscription::Empty at first).
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&>
void SubscribeLast(const std::shared_ptr<Src>& observable, std::shared_ptr<Support::IDisposable>& subscription,
                   F onChange) {
  Support::NotNull(subscription)->Dispose();
  subscription = Subscribe(observable, NoOpDisposableTracker::instance, std::move(onChange));
}
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&>
void SubscribeLast(const std::shared_ptr<Src>& observable, std::shared_ptr<ISubscription>& subscription, F onChange) {
  Support::NotNull(subscription)->Unsubscribe();
  subscription = Subscribe(observable, NoOpDisposableTracker::instance, std::move(onChange));
}

namespace detail {
// Before each event the sub-tracker is disposed, ending what the handler set up for the previous one.
template <class A, class F>
auto WithSubTracker(std::shared_ptr<DisposableTracker> subTracker, F onChange) {
  std::shared_ptr<ITracker> asTracker = subTracker;
  return [subTracker = std::move(subTracker), asTracker = std::move(asTracker),
          onChange = std::move(onChange)](const A& a) mutable {
    subTracker->Dispose();
    onChange(a, asTracker);
  };
}

template <class Src, class A>
concept HasSubscribeWithoutEmit =
    requires(Src& src, const std::shared_ptr<ITracker>& tracker, std::function<void(const A&)> onEvent) {
      { src.SubscribeWithoutEmit(tracker, onEvent) } -> std::convertible_to<std::shared_ptr<ISubscription>>;
    };
}  // namespace detail

// Each event gets the same sub-tracker, emptied first. The sub-tracker is tracked by tracker before the
// subscription: disposing tracker disposes both; ending the handle leaves the sub-tracker's last items
// until tracker is disposed.
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&, const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> SubscribeWithSubTracker(const std::shared_ptr<Src>& observable,
                                                       const std::shared_ptr<ITracker>& tracker, F onChange,
                                                       data::CallerData caller = std::source_location::current()) {
  Support::NotNull(tracker);
  auto subTracker = DisposableTracker::New(caller);
  tracker->Track(subTracker);
  return Subscribe(observable, tracker, detail::WithSubTracker<A>(std::move(subTracker), std::move(onChange)));
}

// SubscribeWithSubTracker for a reactive value, without its current value: the first call comes with
// the first change.
template <class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&, const std::shared_ptr<ITracker>&> && detail::HasSubscribeWithoutEmit<Src, A>
std::shared_ptr<ISubscription> SubscribeWithSubTrackerWithoutEmit(const std::shared_ptr<Src>& observable,
                                                                  const std::shared_ptr<ITracker>& tracker,
                                                                  F onChange) {
  Support::NotNull(observable);
  Support::NotNull(tracker);
  auto subTracker = DisposableTracker::New(data::CallerData{
      "SubscribeWithSubTrackerWithoutEmit", "./External/Services/Utils/Runtime/Functional/Reactive/ObservableOps", 106});
  tracker->Track(subTracker);
  return observable->SubscribeWithoutEmit(
      tracker, std::function<void(const A&)>(detail::WithSubTracker<A>(std::move(subTracker), std::move(onChange))));
}

}  // namespace Fablet::core::reactive::ObservableSubscribeOps
