#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/async/AsyncEvent.hpp"
#include "engine/async/ReadOnlyAsyncReactiveProperty.hpp"
#include "engine/core/EngineEvent.hpp"
#include "support/Delegate.hpp"
#include "support/ElementOf.hpp"
#include "support/Exceptions.hpp"

// The reactive bridges of the static class `Extensions`: other sources as reactive values and event
// streams. The values made here pull while unsubscribed and hold their one upstream subscription
// exactly while they have subscribers.
namespace Quillon::Services::Functional::Extensions {

namespace detail {
template <class A, class B, class OnValue>
std::shared_ptr<Fablet::core::reactive::IRxVal<B>> FutureAsRxVal(const Fablet::core::concurrent::Future<A>& ftr,
                                                                 B initial, OnValue toPush) {
  namespace reactive = Fablet::core::reactive;
  auto recompute = std::make_shared<reactive::RxVal<>::RecomputeValue<B>>([ftr, toPush]() -> Option<B> {
    auto value = ftr.value();
    return value.isSome() ? Option<B>::Some(toPush(value.unsafeGet())) : Option<B>::None;
  });
  reactive::SubscribeToSource<B> subscribe = [ftr, toPush](const std::function<void(const B&)>& evt) {
    auto disposable = ftr.Subscribe([evt, toPush](const A& a) { evt(toPush(a)); }, ExtensionsCaller("ToRxVal", __LINE__));
    return std::make_shared<reactive::Subscription>([disposable] { disposable->Unsubscribe(); });
  };
  return std::make_shared<reactive::RxVal<B>>(std::move(initial), std::move(recompute), std::move(subscribe));
}
}  // namespace detail

// None until the future completes, then Some(value).
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxVal<Option<A>>> ToRxVal(const Fablet::core::concurrent::Future<A>& ftr) {
  return detail::FutureAsRxVal(ftr, Option<A>::None, [](const A& a) { return Option<A>::Some(a); });
}

// initialValue until the future completes, then its value; a value equal to initialValue is no change.
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxVal<A>> ToRxVal(const Fablet::core::concurrent::Future<A>& ftr,
                                                           std::type_identity_t<A> initialValue) {
  return detail::FutureAsRxVal(ftr, std::move(initialValue), [](const A& a) { return a; });
}

// Follows the property: reads take its current value; while subscribed, its later values are pushed.
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxVal<A>> ToRxVal(const Engine::ReadOnlyAsyncReactiveProperty<A>& a) {
  namespace reactive = Fablet::core::reactive;
  Engine::ReadOnlyAsyncReactiveProperty<A> property = a;
  auto recompute = std::make_shared<reactive::RxVal<>::RecomputeValue<A>>(
      [property]() { return Option<A>::Some(property.value()); });
  reactive::SubscribeToSource<A> subscribe = [property](const std::function<void(const A&)>& act) {
    auto disposable = property.WithoutCurrent().Subscribe([act](const A& value) { act(value); });
    return std::make_shared<reactive::Subscription>([disposable] { disposable->Dispose(); });
  };
  return std::make_shared<reactive::RxVal<A>>(property.value(), std::move(recompute), std::move(subscribe));
}

// One Unit per click until the tracker is disposed. The tracker must be disposed before the event
// goes away (the button's own scene-object tracker does that).
inline std::shared_ptr<Fablet::core::reactive::IRxObservable2<Unit>> ToRxObservable(
    Engine::EngineEvent<>& evt, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  Support::NotNull(tracker);
  auto subj = Fablet::core::reactive::MakeDeferringDestruction<Fablet::core::reactive::Subject2<Unit>>();
  Engine::EngineEvent<>::Listener listener([subj] { subj->Push(Unit::_); });
  evt.AddListener(listener);
  Fablet::core::reactive::TrackerExts::Track(tracker, [event = &evt, listener] { event->RemoveListener(listener); });
  return subj;
}

// At most one event: the value, to whoever listens when the future completes.
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxObservable2<A>> ToRxObservable(
    const Fablet::core::concurrent::Future<A>& ftr) {
  auto subj = Fablet::core::reactive::MakeDeferringDestruction<Fablet::core::reactive::Subject2<A>>();
  ftr.Subscribe([subj](const A& a) { subj->Push(a); }, detail::ExtensionsCaller("ToRxObservable", __LINE__));
  return subj;
}

// The trigger's values until the tracker is disposed.
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxObservable2<A>> ToRxObservable(
    Engine::AsyncEvent<A>& a, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  Support::NotNull(tracker);
  auto subj = Fablet::core::reactive::MakeDeferringDestruction<Fablet::core::reactive::Subject2<A>>();
  tracker->Track(a.Subscribe([subj](const A& value) { subj->Push(value); }));
  return subj;
}

// The minimal source's values until the tracker is disposed.
template <class A>
std::shared_ptr<Fablet::core::reactive::IRxObservable2<A>> ToRxObservable(
    const std::shared_ptr<IRxObservable<A>>& a, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  Support::NotNull(a);
  Support::NotNull(tracker);
  auto subj = Fablet::core::reactive::MakeDeferringDestruction<Fablet::core::reactive::Subject2<A>>();
  tracker->Track(a->Subscribe(Support::Delegate<void(const A&)>([subj](const A& value) { subj->Push(value); })));
  return subj;
}

// Maps the payload; None stays None without calling the mapper.
template <class Src, class F, class OA = Support::ElementOf<Fablet::core::reactive::IRxVal, Src>,
          class A = std::decay_t<decltype(std::declval<OA>().unsafeGet())>,
          class B = std::decay_t<std::invoke_result_t<F&, const A&>>>
  requires std::same_as<OA, Option<A>>
std::shared_ptr<Fablet::core::reactive::IRxVal<Option<B>>> MapT(const std::shared_ptr<Src>& rx, F mapper) {
  return Fablet::core::reactive::RxValOps::Map(rx, [mapper = std::move(mapper)](const Option<A>& opt) {
    return opt.Map(mapper);
  });
}

template <class Src, class F, class OA = Support::ElementOf<Fablet::core::reactive::IRxVal, Src>,
          class A = std::decay_t<decltype(std::declval<OA>().unsafeGet())>,
          class OB = std::decay_t<std::invoke_result_t<F&, const A&>>>
  requires std::same_as<OA, Option<A>>
std::shared_ptr<Fablet::core::reactive::IRxVal<OB>> FlatMapT(const std::shared_ptr<Src>& rx, F mapper) {
  return Fablet::core::reactive::RxValOps::Map(rx, [mapper = std::move(mapper)](const Option<A>& opt) {
    return opt.FlatMap(mapper);
  });
}

}  // namespace Quillon::Services::Functional::Extensions
