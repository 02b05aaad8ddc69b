#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"

// What every stream operator is built from. An operator returns a derived stream and does nothing
// else. The stream calls its upstream function at its first subscriber; that call makes the
// activation's state (counters, last values, inner subscriptions), which lives in the upstream
// handlers and so dies with the upstream subscription. The stream alone keeps that subscription and
// ends it after its last subscriber, so the next activation starts afresh.
namespace Fablet::core::reactive::ObservableOps {

// The payload type of a stream pointer.
template <class Src>
using EventOf = ObservableSubscribeOps::EventOf<Src>;

template <class A>
using Push = std::function<void(const A&)>;

namespace detail {

template <class B>
std::shared_ptr<IRxObservable2<B>> Derived(SubscribeToSource<B> subscribeFn) {
  return std::make_shared<Observable<B>>(std::move(subscribeFn));
}

// An upstream subscription owned by whoever keeps the returned handle, never by a tracker. A reactive
// value calls a copy of its new subscriber with its current value, so every copy of the handler
// shares the one handler object and the activation state it carries.
template <class Src, class F>
std::shared_ptr<ISubscription> SubscribeUpstream(const std::shared_ptr<Src>& source, F handler) {
  return ObservableSubscribeOps::Subscribe(
      source, NoOpDisposableTracker::instance,
      [handler = std::make_shared<F>(std::move(handler))](const EventOf<Src>& a) { (*handler)(a); });
}

template <class T>
struct OptionTraits : std::false_type {};
template <class B>
struct OptionTraits<Quillon::Services::Functional::Option<B>> : std::true_type {
  using Payload = B;
};

template <class T>
struct StreamPointerTraits : std::false_type {};
template <class S>
  requires requires { typename EventOf<S>; }
struct StreamPointerTraits<std::shared_ptr<S>> : std::true_type {
  using Event = EventOf<S>;
};

// A std::shared_ptr to anything that is an IRxObservable2<B>.
template <class T>
concept StreamPointer = StreamPointerTraits<std::decay_t<T>>::value;

}  // namespace detail
}  // namespace Fablet::core::reactive::ObservableOps
