#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/ElementOf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

// The static class `RxValOps`, its bridges: reactive values to event streams, a value folded with a
// stream, a value sampled by events, and a settable mirror with a write-back.
namespace Fablet::core::reactive::RxValOps {

// The zipper of ZipWithObservable: the value's current value, Some(event) when an event triggered the
// call, and the zipper's previous result (None before the first call).
template <class TData, class TEvent, class TResult>
using RxValZipperWithObservable =
    std::function<TResult(const TData& data, const Quillon::Services::Functional::Option<TEvent>& maybeEvent,
                          const Quillon::Services::Functional::Option<TResult>& maybePreviousResult)>;

namespace detail {

struct ToUnit {
  template <class A>
  Quillon::Services::Functional::Unit operator()(const A&) const {
    return Quillon::Services::Functional::Unit::_;
  }
};

template <class TData, class TEvent, class TResult, class F>
struct ZipState {
  ZipState(std::shared_ptr<IRxVal<TData>> rxVal, std::shared_ptr<IRxObservable2<TEvent>> observable, F zipper)
      : rxVal(std::move(rxVal)), observable(std::move(observable)), zipper(std::move(zipper)) {}

  // Every result becomes the previous one of the next call, delivered or not.
  TResult Zip(const TData& data, const Quillon::Services::Functional::Option<TEvent>& maybeEvent) {
    TResult result = std::invoke(zipper, data, maybeEvent, std::as_const(maybePreviousResult));
    maybePreviousResult = Quillon::Services::Functional::Option<TResult>::Some(result);
    return result;
  }

  std::shared_ptr<IRxVal<TData>> rxVal;
  std::shared_ptr<IRxObservable2<TEvent>> observable;
  F zipper;
  Quillon::Services::Functional::Option<TResult> maybePreviousResult;
};

}  // namespace detail

// A stream of mapper(value) for the current value and every change of rxVal. It follows rxVal only
// while it has subscribers: its first subscriber gets the mapped current value during its subscribe
// call, later ones only later changes. It does not compare: rxVal delivers only changes.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>,
          class B = std::decay_t<std::invoke_result_t<F&, const A&>>>
  requires std::invocable<F&, const A&>
std::shared_ptr<IRxObservable2<B>> ToEventSource(const std::shared_ptr<Src>& rxVal, F mapper) {
  std::shared_ptr<IRxVal<A>> source = Support::NotNull(rxVal);
  return std::make_shared<Observable<B>>(
      SubscribeToSource<B>([source, mapper = std::move(mapper)](const std::function<void(const B&)>& push) {
        return ObservableSubscribeOps::Subscribe(source, NoOpDisposableTracker::instance,
                                                 [mapper, push](const A& a) mutable { push(std::invoke(mapper, a)); });
      }));
}
// A unit event for the current value and every change.
template <class Src, class A = Support::ElementOf<IRxVal, Src>>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> ToEventSource(const std::shared_ptr<Src>& o) {
  return ToEventSource(o, detail::ToUnit{});
}

// A value folded from rxVal and the events of observable by zipper, which runs once at once with
// (value, None, None). While the result has subscribers (or mode's tracker keeps it attached), a change
// of rxVal calls zipper(new value, None, previous result) and an event zipper(value, Some(event),
// previous result). Events that arrive while the result is detached are not seen. TResult is named
// by the caller, or by resultExample in the other form.
template <class TResult, class Src, class Obs, class F, class TData = Support::ElementOf<IRxVal, Src>,
          class TEvent = Support::ElementOf<IRxObservable2, Obs>>
  requires std::convertible_to<std::invoke_result_t<F&, const TData&, const Quillon::Services::Functional::Option<TEvent>&,
                                                    const Quillon::Services::Functional::Option<TResult>&>,
                               TResult>
std::shared_ptr<IRxVal<TResult>> ZipWithObservable(const std::shared_ptr<Src>& rxVal,
                                                   const std::shared_ptr<Obs>& observable,
                                                   const RxObservableToIRxValMode& mode, F zipper) {
  using State = detail::ZipState<TData, TEvent, TResult, F>;
  using Quillon::Services::Functional::None;
  auto state = std::make_shared<State>(Support::NotNull(rxVal), Support::NotNull(observable), std::move(zipper));
  // Only the pull records versions: the first read after a period with subscribers zips once more.
  auto lastSeenVersion = Ref<>::A(state->rxVal->version());
  TResult initial = state->Zip(state->rxVal->value(), None::_);
  auto recompute = RxVal<>::RecomputeValue<>::FromCompute(
      Val<>::A([state] { return state->rxVal->version(); }), std::move(lastSeenVersion),
      [state]() -> TResult { return state->Zip(state->rxVal->value(), None::_); },
      Support::EqualityComparer<RxVersion>::Default());
  SubscribeToSource<TResult> subscribe = [state](const std::function<void(const TResult&)>& push) {
    auto onData = state->rxVal->SubscribeWithoutEmit(
        NoOpDisposableTracker::instance, [state, push](const TData& data) { push(state->Zip(data, None::_)); });
    auto onEvent = ObservableSubscribeOps::Subscribe(
        state->observable, NoOpDisposableTracker::instance, [state, push](const TEvent& event) {
          push(state->Zip(state->rxVal->value(), Quillon::Services::Functional::Option<TEvent>::Some(event)));
        });
    return SubscriptionExts::Join(std::move(onData), std::move(onEvent));
  };
  auto result = std::make_shared<RxVal<TResult>>(std::move(initial), std::move(recompute), std::move(subscribe));
  mode.Apply(result);
  return result;
}
template <class Src, class Obs, class TResult, class F>
std::shared_ptr<IRxVal<TResult>> ZipWithObservable(const std::shared_ptr<Src>& rxVal,
                                                   const std::shared_ptr<Obs>& observable,
                                                   const RxObservableToIRxValMode& mode, const TResult& resultExample,
                                                   F zipper) {
  static_cast<void>(resultExample);
  return ZipWithObservable<TResult>(rxVal, observable, mode, std::move(zipper));
}

// A settable copy of src that takes src's value at every event of eventSource (subscribed in tracker)
// and at no other time; it delivers only when the sample differs. It never subscribes to src. After
// tracker is disposed it keeps the last sample.
template <class Src, class Events, class A = Support::ElementOf<IRxVal, Src>>
  requires std::same_as<Support::ElementOf<IRxObservable2, Events>, Quillon::Services::Functional::Unit>
std::shared_ptr<IRxVal<A>> sampleOnEvent(const std::shared_ptr<Src>& src, const std::shared_ptr<ITracker>& tracker,
                                         const std::shared_ptr<Events>& eventSource) {
  std::shared_ptr<IRxVal<A>> source = Support::NotNull(src);
  auto rxRef = RxRef<>::A(source->value());
  ObservableSubscribeOps::Subscribe(eventSource, tracker, [source, rxRef](const Quillon::Services::Functional::Unit&) {
    rxRef->set_value(source->value());
  });
  return rxRef;
}

// A settable mirror of src (both links in tracker): src's changes are copied into it, and every value
// it delivers that did not come from src goes to onRxRefChange, its initial value included (during
// this call). Nothing is written back to src by this operator; onRxRefChange decides.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>>
  requires std::invocable<F&, const A&>
std::shared_ptr<IRxRef<A>> AsRxRef(const std::shared_ptr<Src>& src, const std::shared_ptr<ITracker>& tracker,
                                   F onRxRefChange) {
  std::shared_ptr<IRxVal<A>> source = Support::NotNull(src);
  auto rxRef = RxRef<>::A(source->value());
  auto processingSrcChange = std::make_shared<bool>(false);
  source->SubscribeWithoutEmit(tracker, [rxRef, processingSrcChange](const A& a) {
    *processingSrcChange = true;
    try {
      rxRef->set_value(a);
    } catch (...) {
      *processingSrcChange = false;
      throw;
    }
    *processingSrcChange = false;
  });
  ObservableSubscribeOps::Subscribe(
      rxRef, tracker, [processingSrcChange, onRxRefChange = std::move(onRxRefChange)](const A& a) mutable {
        if (!*processingSrcChange) std::invoke(onRxRefChange, a);
      });
  return rxRef;
}

}  // namespace Fablet::core::reactive::RxValOps
