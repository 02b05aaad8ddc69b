#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Derived.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

// Streams merged into one, and events turned into further events. Derived streams
// (ObservableOps.Derived.hpp): each activation subscribes every source anew, in the stated order,
// and ending it ends the sources in that order.
namespace Fablet::core::reactive::ObservableOps {

namespace detail {
template <class R>
using StreamOfRange = typename StreamPointerTraits<std::ranges::range_value_t<R>>::Event;

template <class R, class A>
concept RangeOfStreamsOf = std::ranges::input_range<R> && StreamPointer<std::ranges::range_value_t<R>> &&
                           std::same_as<StreamOfRange<R>, A>;

template <class R, class A>
void SubscribeEach(const R& observables, const Push<A>& onEvent, std::vector<std::shared_ptr<ISubscription>>& into) {
  for (const auto& observable : observables) into.push_back(SubscribeUpstream(observable, onEvent));
}
}  // namespace detail

// Events of both streams; other's events are converted to A.
template <class Src, class Other, class A = EventOf<Src>, class B = EventOf<Other>>
  requires std::convertible_to<const B&, A>
std::shared_ptr<IRxObservable2<A>> Join(const std::shared_ptr<Src>& o, const std::shared_ptr<Other>& other) {
  return detail::Derived<A>([o, other](const Push<A>& onEvent) {
    auto first = detail::SubscribeUpstream(o, onEvent);
    auto second = detail::SubscribeUpstream(other, [onEvent](const B& b) { onEvent(static_cast<A>(b)); });
    return SubscriptionExts::Join(std::move(first), std::move(second));
  });
}

// Events of every stream of the sequence, which is walked again at each activation: a sequence whose
// content changes (a Support::Seq over a shared list) is followed as it is then. None never fires.
template <class R, class A = detail::StreamOfRange<std::decay_t<R>>>
  requires detail::RangeOfStreamsOf<std::decay_t<R>, A>
std::shared_ptr<IRxObservable2<A>> JoinAll(R&& observables) {
  return detail::Derived<A>(
      [observables = std::decay_t<R>(std::forward<R>(observables))](const Push<A>& onEvent) {
        std::vector<std::shared_ptr<ISubscription>> subscriptions;
        detail::SubscribeEach(observables, onEvent, subscriptions);
        return SubscriptionExts::JoinSubscriptions(std::move(subscriptions));
      });
}

// o first, then the streams of others, walked at each activation.
template <class Src, class R, class A = EventOf<Src>>
  requires detail::RangeOfStreamsOf<std::decay_t<R>, A>
std::shared_ptr<IRxObservable2<A>> JoinAll(const std::shared_ptr<Src>& o, R&& others) {
  return detail::Derived<A>([o, others = std::decay_t<R>(std::forward<R>(others))](const Push<A>& onEvent) {
    std::vector<std::shared_ptr<ISubscription>> subscriptions{detail::SubscribeUpstream(o, onEvent)};
    detail::SubscribeEach(others, onEvent, subscriptions);
    return SubscriptionExts::JoinSubscriptions(std::move(subscriptions));
  });
}

// The unit value for each event of either stream.
template <class Src, class Other, class A = EventOf<Src>, class B = EventOf<Other>>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> JoinDiscard(
    const std::shared_ptr<Src>& o, const std::shared_ptr<Other>& other) {
  using Quillon::Services::Functional::Unit;
  return detail::Derived<Unit>([o, other](const Push<Unit>& onEvent) {
    auto first = detail::SubscribeUpstream(o, [onEvent](const A&) { onEvent(Unit::_); });
    auto second = detail::SubscribeUpstream(other, [onEvent](const B&) { onEvent(Unit::_); });
    return SubscriptionExts::Join(std::move(first), std::move(second));
  });
}

// Every element of mapper(a), in order, one event each.
template <class Src, class F, class A = EventOf<Src>, class R = std::invoke_result_t<F&, const A&>,
          class B = std::decay_t<std::ranges::range_value_t<R>>>
  requires std::ranges::input_range<R>
std::shared_ptr<IRxObservable2<B>> FlatMap(const std::shared_ptr<Src>& o, F mapper) {
  return detail::Derived<B>([o, mapper = std::move(mapper)](const Push<B>& onEvent) {
    return detail::SubscribeUpstream(o, [mapper, onEvent](const A& a) mutable {
      for (const auto& b : std::invoke(mapper, a)) onEvent(b);
    });
  });
}

namespace detail {
// The inner stream of a switching FlatMap activation: kept alive here, since its subscription handle
// does not own it.
template <class B>
struct CurrentInner {
  std::shared_ptr<IRxObservable2<B>> stream;
  std::shared_ptr<ISubscription> subscription = Subscription::Empty;

  void End() {
    auto ending = std::move(subscription);
    subscription = Subscription::Empty;
    ending->Unsubscribe();
    stream = nullptr;
  }
};
}  // namespace detail

// Follows only the stream made for the latest event: each event of o ends the current inner
// subscription before mapper runs, then subscribes the new stream (a reactive value delivers its
// current value at once, inside o's delivery). Ending the activation ends o first, then the inner one.
template <class Src, class F, class A = EventOf<Src>, class S = std::invoke_result_t<F&, const A&>,
          class B = typename detail::StreamPointerTraits<std::decay_t<S>>::Event>
std::shared_ptr<IRxObservable2<B>> FlatMap(const std::shared_ptr<Src>& o, F mapper) {
  return detail::Derived<B>([o, mapper = std::move(mapper)](const Push<B>& onEvent) {
    auto inner = std::make_shared<detail::CurrentInner<B>>();
    auto outer = detail::SubscribeUpstream(o, [mapper, onEvent, inner](const A& a) mutable {
      inner->End();
      std::shared_ptr<IRxObservable2<B>> next = std::invoke(mapper, a);
      inner->stream = next;
      inner->subscription = detail::SubscribeUpstream(next, onEvent);
    });
    return SubscriptionExts::AndThen(std::move(outer), [inner] { inner->End(); });
  });
}

}  // namespace Fablet::core::reactive::ObservableOps
