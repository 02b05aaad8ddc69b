/*
 * Turns a stream into one that can hold back chosen values for a number of scaled seconds and show
 * another value meanwhile. Each change from the source becomes an inner reactive value, either
 * constant or driven by a delay future, and FlatMap joins these into the result.
 */
#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScale.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Changes.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Joining.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Ticks.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

// The stream operators that wait on the frame-driven timing layer (declared with the other operators
// in Reactive/ObservableOps.Ticks.hpp).
namespace Fablet::core::reactive::ObservableOps {

template <class Src, class P, class G, class A>
  requires std::predicate<P&, const Quillon::Services::Functional::Option<A>&, const A&> &&
           std::convertible_to<std::invoke_result_t<G&, const Quillon::Services::Functional::Option<A>&, const A&>, A>
std::shared_ptr<IRxObservable2<A>> DelayWithPredicate(const std::shared_ptr<Src>& observable, float seconds,
                                                      P predicate, G valueWhileWaiting) {
  using Quillon::Services::Functional::Option;
  using Quillon::Services::Functional::Unit;
  using Change = std::pair<Option<A>, A>;
  // The lambda is mutable because the constraints allow a predicate and a waiting function that
  // can only be called as non-const.
  return FlatMap(ChangesOpt(observable), [seconds, predicate = std::move(predicate),
                                          valueWhileWaiting = std::move(valueWhileWaiting)](
                                             const Change& change) mutable -> std::shared_ptr<IRxVal<A>> {
    const auto& [oldVOpt, newV] = change;
    // A change the predicate turns down passes through as a constant, with no delay started. The
    // old value is an Option, so both callables must cope with its absence.
    if (!std::invoke(predicate, oldVOpt, newV)) return RxVal<>::A(newV);
    A waiting = static_cast<A>(std::invoke(valueWhileWaiting, oldVOpt, newV));
    auto elapsed = Quillon::Services::Functional::Extensions::ToRxVal(
        concurrent::ASync::WithDelayFuture(seconds, {}, concurrent::TimeScale::Scaled));
    // The delay's result is empty until the time is up. With seconds 2 and the old value as the
    // waiting one, a delayed change from 5 to 8 gives 5, then 8 after two scaled seconds.
    return RxValOps::Map(elapsed, [waiting = std::move(waiting), newV](const Option<Unit>& done) {
      return done.isSome() ? newV : waiting;
    });
  });
}

}  // namespace Fablet::core::reactive::ObservableOps
