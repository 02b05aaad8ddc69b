#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Derived.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

// Event streams turned into reactive values (RxVal, default equality) that hold what the latest event
// made of them. The value listens to its stream like a derived stream: only while it has subscribers,
// unless the mode keeps it listening. Apart from the form over computeValue, a read never computes:
// events that come while the value is not listening are lost.
namespace Fablet::core::reactive::ObservableOps {

// The next value from the event and the value's current one.
template <class A, class B>
using OldAndNewFunc = std::function<B(const A& newValueA, const B& oldValueB)>;

// Each event a pushes mapper(a, current value); the mode is applied before the value is returned.
template <class Src, class B, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&, const B&> &&
           std::convertible_to<std::invoke_result_t<F&, const A&, const B&>, B>
std::shared_ptr<IRxVal<B>> ToRxVal(const std::shared_ptr<Src>& o, const RxObservableToIRxValMode& mode, B initial,
                                   F mapper) {
  // The upstream function is part of the value it reads, so it finds the value through this cell.
  auto self = std::make_shared<std::weak_ptr<RxVal<B>>>();
  auto bRx = std::make_shared<RxVal<B>>(
      std::move(initial), RxVal<>::RecomputeValue<>::Never<B>(),
      [o, mapper = std::move(mapper), self](const Push<B>& setValue) {
        return detail::SubscribeUpstream(o, [mapper, setValue, self](const A& a) mutable {
          // Always alive when the value itself attached: setValue holds it.
          if (auto current = self->lock()) setValue(std::invoke(mapper, a, current->value()));
        });
      });
  *self = bRx;
  mode.Apply(bRx);
  return bRx;
}

// The core form, kept listening until tracker is disposed.
template <class Src, class B, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&, const B&>
std::shared_ptr<IRxVal<B>> ToRxVal(const std::shared_ptr<Src>& o, const std::shared_ptr<ITracker>& tracker, B initial,
                                   F mapper) {
  return ToRxVal(o, RxObservableToIRxValMode::UpdatedWithoutSubscribers(tracker), std::move(initial),
                 std::move(mapper));
}

// mapper(a) for each event a.
template <class Src, class B, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const A&> && (!std::invocable<F&, const A&, const B&>)
std::shared_ptr<IRxVal<B>> ToRxVal(const std::shared_ptr<Src>& o, const RxObservableToIRxValMode& mode, B initial,
                                   F mapper) {
  return ToRxVal(o, mode, std::move(initial),
                 [mapper = std::move(mapper)](const A& a, const B&) mutable -> B { return std::invoke(mapper, a); });
}

// The latest event itself.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxVal<A>> ToRxVal(const std::shared_ptr<Src>& o, const RxObservableToIRxValMode& mode,
                                   std::type_identity_t<A> initial) {
  return ToRxVal(o, mode, std::move(initial), [](const A& a, const A&) { return a; });
}

// mapper() now for the initial value, and again at each event.
template <class Src, class F>
  requires std::same_as<EventOf<Src>, Quillon::Services::Functional::Unit> && std::invocable<F&>
std::shared_ptr<IRxVal<std::decay_t<std::invoke_result_t<F&>>>> ToRxVal(const std::shared_ptr<Src>& o,
                                                                        const RxObservableToIRxValMode& mode,
                                                                        F mapper) {
  using A = std::decay_t<std::invoke_result_t<F&>>;
  A initial = std::invoke(mapper);
  return ToRxVal(o, mode, std::move(initial),
                 [mapper = std::move(mapper)](const Quillon::Services::Functional::Unit&, const A&) mutable -> A {
                   return std::invoke(mapper);
                 });
}

// computeValue() now, at each event while subscribed, and at every read while not: never stale, so
// it needs no mode.
template <class Src, class F>
  requires std::same_as<EventOf<Src>, Quillon::Services::Functional::Unit> && std::invocable<F&>
std::shared_ptr<IRxVal<std::decay_t<std::invoke_result_t<F&>>>> ToRxVal(const std::shared_ptr<Src>& o,
                                                                        F computeValue) {
  using A = std::decay_t<std::invoke_result_t<F&>>;
  A initial = std::invoke(computeValue);
  using Quillon::Services::Functional::Unit;
  return std::make_shared<RxVal<A>>(
      std::move(initial), RxVal<>::RecomputeValue<>::Always(computeValue), [o, computeValue](const Push<A>& setValue) {
        return detail::SubscribeUpstream(
            o, [computeValue, setValue](const Unit&) mutable { setValue(std::invoke(computeValue)); });
      });
}

// The payload of the latest Some event; None events change nothing.
template <class Src, class A = typename detail::OptionTraits<EventOf<Src>>::Payload>
std::shared_ptr<IRxVal<A>> CollectLastValue(const std::shared_ptr<Src>& rx, const RxObservableToIRxValMode& mode,
                                            std::type_identity_t<A> initialValue) {
  return ToRxVal(Collect(rx, [](const Quillon::Services::Functional::Option<A>& a) { return a; }), mode,
                 std::move(initialValue));
}

}  // namespace Fablet::core::reactive::ObservableOps
