/*
 * Combines the latest values of several streams by giving each source a numbered slot and calling
 * one callback for every event that arrives or leaves no slot empty. The public overloads only
 * bundle their source references with std::tie and forward them; the detail functions copy the
 * pointers and meet in SubscribeSlots, which attaches the sources and applies that rule.
 * ZipSubscribe attaches at once, ZipObservable leaves it to the joined stream's subscribe
 * function, and ZipSubscribeWithSubTracker wraps the callback so that a tracker is disposed before
 * each call.
 */
#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/Exceptions.hpp"

// The zip forms of ObservableSubscribeOps over 2 to 7 streams: the latest event of every source,
// combined once each source has delivered since the subscription (or, for ZipObservable, since the
// joined stream attached). A member per arity keeps the sources' parameter order with the callback last.
namespace Fablet::core::reactive::ObservableSubscribeOps {

namespace detail {

// One optional slot per source, filled by its events and never cleared.
template <class... A>
class ZipSlots {
 public:
  // A later value replaces the earlier one, so events are not paired up or queued: a fast source
  // simply overwrites its slot.
  template <size_t I, class V>
  void Set(const V& value) {
    // Chosen by index and not by type, so two sources with the same payload type keep separate
    // slots.
    std::get<I>(slots_) = Quillon::Services::Functional::Some::a(value);
  }
  // Since no slot is ever emptied, this stays true once it has become true.
  bool Full() const {
    return std::apply([](const auto&... slot) { return (slot.isSome() && ...); }, slots_);
  }
  // Call only when Full() holds, as the slots are read without a check. f is taken by reference,
  // so a callback that changes its own state keeps it from call to call.
  template <class F>
  decltype(auto) Apply(F& f) const {
    return std::apply([&f](const auto&... slot) -> decltype(auto) { return f(slot.unsafeGet()...); }, slots_);
  }

 private:
  std::tuple<Quillon::Services::Functional::Option<A>...> slots_;
};

// Subscribes source after source in order; each event fills its slot and, once all are filled, calls
// onFull with the slot values. The state lives in the source callbacks, so it dies with them.
template <class OnFull, class... Src, size_t... I>
std::shared_ptr<ISubscription> SubscribeSlots(const std::tuple<std::shared_ptr<Src>...>& sources,
                                              const std::shared_ptr<ITracker>& tracker, OnFull onFull,
                                              std::index_sequence<I...>) {
  // The slots and the callback sit together so that every source handler reaches both through one
  // pointer.
  struct State {
    ZipSlots<EventOf<Src>...> slots;
    OnFull onFull;
  };
  // Each source handler holds a reference to this one object; with a copy per handler, no set of
  // slots would ever fill.
  auto state = std::make_shared<State>(State{{}, std::move(onFull)});
  std::vector<std::shared_ptr<ISubscription>> subscriptions;
  subscriptions.reserve(sizeof...(Src));
  (subscriptions.push_back(Subscribe(std::get<I>(sources), tracker,
                                     [state](const EventOf<Src>& value) {
                                       // Store first, then test, so the event that fills the last
                                       // empty slot also causes the first call. With two sources,
                                       // the events a=1, a=2, b=x, a=3 call onFull with (2, x) and
                                       // then (3, x); a=1 is overwritten unseen. A source that
                                       // delivers its current value on subscription can cause that
                                       // first call before SubscribeSlots has returned.
                                       state->slots.template Set<I>(value);
                                       if (state->slots.Full()) state->slots.Apply(state->onFull);
                                     })),
   ...);
  // The caller gets a single handle for the whole set of sources.
  return SubscriptionExts::JoinSubscriptions(subscriptions);
}

// The tuple from std::tie only refers to the caller's pointer variables. Copying them takes shared
// ownership, which a stream attached long after the call depends on.
template <class... Src>
std::tuple<std::shared_ptr<Src>...> Copy(const std::tuple<const std::shared_ptr<Src>&...>& sources) {
  return std::apply([](const auto&... source) { return std::tuple<std::shared_ptr<Src>...>(source...); }, sources);
}

// Nothing is subscribed until the joined stream gets its first subscriber; each attach starts with
// empty slots.
template <class F, class... Src>
auto ZipObservable(const std::tuple<const std::shared_ptr<Src>&...>& sourceRefs, F zipper) {
  using R = std::decay_t<std::invoke_result_t<F&, const EventOf<Src>&...>>;
  // Held once and shared by the subscribe function and its handlers, so the joined stream keeps
  // its sources alive. The zipper is the same object in every activation: state it carries
  // continues, while the slots start empty.
  struct Definition {
    std::tuple<std::shared_ptr<Src>...> sources;
    F zipper;
  };
  auto definition = std::make_shared<Definition>(Definition{Copy(sourceRefs), std::move(zipper)});
  // Typed as the interface so that the auto return type does not expose the concrete Observable.
  std::shared_ptr<IRxObservable2<R>> joined =
      std::make_shared<Observable<R>>(SubscribeToSource<R>([definition](const std::function<void(const R&)>& onEvent) {
        // The tracker here does nothing, so the returned handle is what ends the source
        // subscriptions.
        return SubscribeSlots(
            definition->sources, NoOpDisposableTracker::instance,
            [definition, onEvent](const EventOf<Src>&... values) { onEvent(definition->zipper(values...)); },
            std::index_sequence_for<Src...>{});
      }));
  return joined;
}

// The copied source pointers last only for this call and the slot state does not hold them, unlike
// ZipObservable, which stores them. Callers that need a source to stay alive must keep it
// themselves.
template <class F, class... Src>
std::shared_ptr<ISubscription> ZipSubscribe(const std::tuple<const std::shared_ptr<Src>&...>& sourceRefs,
                                            const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return SubscribeSlots(Copy(sourceRefs), tracker, std::move(onEvent), std::index_sequence_for<Src...>{});
}

// The sub-tracker names this operation and the arity's own line, not the caller.
template <class F, class... Src>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::tuple<const std::shared_ptr<Src>&...>& sources,
                                                          const std::shared_ptr<ITracker>& tracker, F onChange,
                                                          int32_t callerLineNumber) {
  // Checked before anything is created or subscribed, so a null tracker leaves nothing half set
  // up.
  Support::NotNull(tracker);
  auto subTracker = DisposableTracker::New(data::CallerData{
      "ZipSubscribeWithSubTracker", "./External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.transformed",
      callerLineNumber});
  // Two pointers to one object: subTracker is used for Dispose, while asTracker has the type the
  // callback takes and so needs no conversion at each call.
  std::shared_ptr<ITracker> asTracker = subTracker;
  // Must come before the subscription, which may call onChange at once; what that call tracks is
  // then already tied to the outer tracker.
  tracker->Track(subTracker);
  return ZipSubscribe(sources, tracker,
                      [subTracker = std::move(subTracker), asTracker = std::move(asTracker),
                       onChange = std::move(onChange)](const EventOf<Src>&... values) mutable {
                        // Disposed before the callback, not after, so what one call tracked lasts
                        // until the next combination arrives. If (1, 2) makes the callback track X
                        // and the first source then sends 3, X is disposed and onChange gets (3,
                        // 2). The first call disposes a sub-tracker that holds nothing yet.
                        subTracker->Dispose();
                        onChange(values..., asTracker);
                      });
}

}  // namespace detail

// The constraint rejects a callback of the wrong shape at the call, rather than deep inside
// SubscribeSlots.
template <class S1, class S2, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src), std::move(zipper));
}
// If both sources deliver a value on subscription, onEvent has already run once when this returns.
// Its result is ignored.
template <class S1, class S2, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src), tracker, std::move(onEvent));
}
template <class S1, class S2, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<ITracker>& tracker, F onChange) {
  // Each arity passes a different constant, which tells their sub-trackers apart in the caller
  // data.
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2), tracker, std::move(onChange), 62);
}

// Slot numbers follow argument order: a1Src fills slot 0 and a3Src slot 2. Swapping two sources of
// the same payload type still compiles but swaps the zipper's arguments.
template <class S1, class S2, class S3, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src, a3Src), std::move(zipper));
}
// Passing one stream in two places gives two calls per event once the slots are full, the first of
// them mixing the new value with the old one.
template <class S1, class S2, class S3, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src), tracker, std::move(onEvent));
}
// The callback takes the sub-tracker last, after the three values; whatever should end at the next
// combination belongs there, not in the outer tracker.
template <class S1, class S2, class S3, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&,
      const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<S3>& observable3,
    const std::shared_ptr<ITracker>& tracker, F onChange) {
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2, observable3), tracker,
      std::move(onChange), 138);
}

// One silent source holds back the whole result: if three of the four have delivered, the zipper
// has not run at all.
template <class S1, class S2, class S3, class S4, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src, a3Src, a4Src), std::move(zipper));
}
// Four sources that each deliver one value on subscription give one call, made during the fourth
// subscription, and not four.
template <class S1, class S2, class S3, class S4, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<ITracker>& tracker,
    F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src), tracker, std::move(onEvent));
}
// Events that arrive before all four slots are filled do not touch the sub-tracker, since disposal
// is part of the combined call.
template <class S1, class S2, class S3, class S4, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<S3>& observable3,
    const std::shared_ptr<S4>& observable4, const std::shared_ptr<ITracker>& tracker, F onChange) {
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2, observable3, observable4), tracker,
      std::move(onChange), 227);
}

// Nothing compares values, so an event equal to the one before it still runs the zipper and is
// passed on.
template <class S1, class S2, class S3, class S4, class S5, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src), std::move(zipper));
}
// The tracker is handed to each of the five source subscriptions, and the returned handle covers
// them together.
template <class S1, class S2, class S3, class S4, class S5, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src,
    const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src), tracker, std::move(onEvent));
}
// A change in any one of the five sources disposes everything tracked for the previous
// combination, including what depended only on the other four.
template <class S1, class S2, class S3, class S4, class S5, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<S3>& observable3,
    const std::shared_ptr<S4>& observable4, const std::shared_ptr<S5>& observable5,
    const std::shared_ptr<ITracker>& tracker, F onChange) {
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2, observable3, observable4, observable5),
      tracker, std::move(onChange), 331);
}

// The pointers are copied during this call, so assigning another stream to a caller's variable
// later does not change the sources.
template <class S1, class S2, class S3, class S4, class S5, class S6, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src,
    const std::shared_ptr<S6>& a6Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src), std::move(zipper));
}
// Sources are subscribed from a1Src to a6Src, so values delivered on subscription fill the slots
// in that order.
template <class S1, class S2, class S3, class S4, class S5, class S6, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src,
    const std::shared_ptr<S6>& a6Src, const std::shared_ptr<ITracker>& tracker, F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src), tracker, std::move(onEvent));
}
// The sub-tracker is one object for the life of the subscription; a callback that keeps the
// pointer will see it disposed at the next combination.
template <class S1, class S2, class S3, class S4, class S5, class S6, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&, const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<S3>& observable3,
    const std::shared_ptr<S4>& observable4, const std::shared_ptr<S5>& observable5,
    const std::shared_ptr<S6>& observable6, const std::shared_ptr<ITracker>& tracker, F onChange) {
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2, observable3, observable4, observable5,
      observable6), tracker, std::move(onChange), 448);
}

// The detail functions take their slot count from the source pack, so a further arity needs only
// its three forwarding overloads.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&, const EventOf<S7>&>
auto ZipObservable(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src,
    const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src, F zipper) {
  return detail::ZipObservable(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src), std::move(zipper));
}
// The callback gets all seven latest values at each call but is not told which source changed.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&, const EventOf<S7>&>
std::shared_ptr<ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src,
    const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src,
    const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src, const std::shared_ptr<ITracker>& tracker,
    F onEvent) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src), tracker,
      std::move(onEvent));
}
// As the wrapper adds the sub-tracker itself, the callback takes eight arguments for seven
// sources.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class F>
  requires std::invocable<F&, const EventOf<S1>&, const EventOf<S2>&, const EventOf<S3>&, const EventOf<S4>&,
      const EventOf<S5>&, const EventOf<S6>&, const EventOf<S7>&, const std::shared_ptr<ITracker>&>
std::shared_ptr<ISubscription> ZipSubscribeWithSubTracker(const std::shared_ptr<S1>& observable1,
    const std::shared_ptr<S2>& observable2, const std::shared_ptr<S3>& observable3,
    const std::shared_ptr<S4>& observable4, const std::shared_ptr<S5>& observable5,
    const std::shared_ptr<S6>& observable6, const std::shared_ptr<S7>& observable7,
    const std::shared_ptr<ITracker>& tracker, F onChange) {
  return detail::ZipSubscribeWithSubTracker(std::tie(observable1, observable2, observable3, observable4, observable5,
      observable6, observable7), tracker, std::move(onChange), 580);
}

}  // namespace Fablet::core::reactive::ObservableSubscribeOps
