#pragma once
// The static class `Future`: part of Future.hpp, which includes it before defining Future<A>.
#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureCombinatorStates.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureFwd.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureStates.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFuture.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/PayloadTraits.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/ArrayTypeName.hpp"
#include "support/Seq.hpp"
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent {

// The timing layer's interfaces, which the timed futures take.
class ITimeContext;
class IRoutine;

namespace detail {
// A sequence of futures of one payload type.
template <class R>
concept FutureRange = std::ranges::input_range<R> && IsFuture<std::ranges::range_value_t<R>>;
template <FutureRange R>
using RangeValueOf = FutureValueOf<std::ranges::range_value_t<R>>;

template <class T, FutureRange R>
std::vector<Future<T>> CopyFutures(R&& enumerable) {
  std::vector<Future<T>> futures;
  for (auto&& future : enumerable) futures.push_back(future);
  return futures;
}
}  // namespace detail

// The factories and the combinators over sequences of futures. A combinator subscribes to every source
// before it returns, so sources already complete are seen in source order and the result may already
// be complete; its result is always ASync, except where said.
template <>
struct Future<void> {
  // Converts to Future<A>::unfulfilled for any A.
  struct Unfulfilled {};

  static constexpr Unfulfilled unfulfilled{};
  static const Future<Quillon::Services::Functional::Unit> unit;

  // A new pending future; its promise goes to `promise`.
  template <class T>
  static Future<T> Async(std::shared_ptr<Promise<T>>& promise) {
    auto impl = std::make_shared<FutureImpl<T>>();
    promise = impl;
    return Future<T>(std::shared_ptr<IHeapFuture<T>>(std::move(impl)));
  }
  // A new pending future, handed with its promise to `body` before it is returned.
  template <class T, std::invocable<const std::shared_ptr<Promise<T>>&, const Future<T>&> Body>
  static Future<T> Async(Body body) {
    std::shared_ptr<Promise<T>> promise;
    Future<T> future = Async(promise);
    std::invoke(body, promise, future);
    return future;
  }
  template <class T, std::invocable<const std::shared_ptr<Promise<T>>&> Body>
    requires(!std::invocable<Body, const std::shared_ptr<Promise<T>>&, const Future<T>&>)
  static Future<T> Async(Body body) {
    std::shared_ptr<Promise<T>> promise;
    Future<T> future = Async(promise);
    std::invoke(body, promise);
    return future;
  }
  template <class T>
  static Future<T> Async(std::shared_ptr<IHeapFuture<T>> heapFuture) {
    return Future<T>(std::move(heapFuture));
  }
  // The future first, its promise second.
  template <class T>
  static std::pair<Future<T>, std::shared_ptr<Promise<T>>> AsyncTuple() {
    std::shared_ptr<Promise<T>> promise;
    Future<T> future = Async(promise);
    return {std::move(future), std::move(promise)};
  }
  template <class T, std::invocable<const std::shared_ptr<Promise<T>>&> Body>
  static Future<T> A(Body body) {
    return Async<T>(std::move(body));
  }
  template <class T>
  static Future<T> A(std::shared_ptr<Promise<T>>& promise) {
    return Async(promise);
  }
  template <class T>
  static Future<T> A(std::shared_ptr<IHeapFuture<T>> heapFuture) {
    return Future<T>(std::move(heapFuture));
  }
  // Complete from the start; allocates nothing.
  template <class T>
  static Future<std::decay_t<T>> Successful(T&& value) {
    return Future<std::decay_t<T>>(std::forward<T>(value));
  }

  // All values in input order, as one array, once every source has completed. The sequence is copied
  // once; an empty one gives a Successful empty array.
  template <detail::FutureRange R, class T = detail::RangeValueOf<R>>
    requires(!std::same_as<T, Quillon::Services::Functional::Unit>)
  static Future<std::shared_ptr<std::vector<T>>> Parallel(R&& enumerable) {
    data::CallerData caller = std::source_location::current();
    std::vector<Future<T>> sourceFutures = detail::CopyFutures<T>(std::forward<R>(enumerable));
    if (sourceFutures.empty()) return Successful(std::make_shared<std::vector<T>>());
    auto state = std::make_shared<detail::ParallelState<T>>(sourceFutures.size());
    for (std::size_t i = 0; i < sourceFutures.size(); ++i)
      detail::Await(sourceFutures[i], [state, i](const T& value) { state->OnValue(i, value); }, caller);
    return Future<std::shared_ptr<std::vector<T>>>(
        std::shared_ptr<IHeapFuture<std::shared_ptr<std::vector<T>>>>(std::move(state)));
  }
  // The unit once every source has completed; an empty sequence gives Future<>::unit.
  template <detail::FutureRange R>
    requires std::same_as<detail::RangeValueOf<R>, Quillon::Services::Functional::Unit>
  static Future<detail::RangeValueOf<R>> Parallel(R&& enumerable) {
    // Unit named through R: Future<Unit> is still incomplete here, so nothing may need it before
    // the call is instantiated.
    using Unit = detail::RangeValueOf<R>;
    data::CallerData caller = std::source_location::current();
    std::vector<Future<Unit>> sources = detail::CopyFutures<Unit>(std::forward<R>(enumerable));
    if (sources.empty()) return Successful(Unit::_);
    auto state = std::make_shared<detail::ParallelUnitState>(static_cast<int32_t>(sources.size()));
    for (const Future<Unit>& source : sources) detail::Await(source, [state](const Unit&) { state->OnValue(); }, caller);
    return Future<Unit>(std::shared_ptr<IHeapFuture<Unit>>(std::move(state)));
  }

  // The first value to arrive. The sequence is walked once, not copied; an empty one never completes.
  template <detail::FutureRange R, class T = detail::RangeValueOf<R>>
  static Future<T> FirstOf(R&& enumerable) {
    data::CallerData caller = std::source_location::current();
    auto state = std::make_shared<FutureImpl<T>>();
    for (const Future<T>& source : enumerable) detail::Await(source, detail::OfferTo<T>(state), caller);
    return Future<T>(std::shared_ptr<IHeapFuture<T>>(std::move(state)));
  }

  // Some of the first value that `predicate` maps to Some, or None once every source has completed
  // without one. The predicate runs at every completion, also after the result is decided.
  template <detail::FutureRange R, class P, class T = detail::RangeValueOf<R>,
            class Matched = std::decay_t<std::invoke_result_t<P&, const T&>>>
    requires detail::IsOption<Matched>
  static Future<Matched> FirstOfWhere(R&& enumerable, P predicate) {
    using B = typename detail::OptionParts<Matched>::Value;
    using State = detail::FirstOfWhereState<B, P>;
    data::CallerData caller = std::source_location::current();
    std::vector<Future<T>> futures = detail::CopyFutures<T>(std::forward<R>(enumerable));
    auto state = std::make_shared<State>(std::move(predicate), static_cast<int32_t>(futures.size()));
    for (const Future<T>& future : futures) detail::Await(future, [state](const T& value) { state->OnValue(value); }, caller);
    return Future<Matched>(std::shared_ptr<IHeapFuture<Matched>>(std::move(state)));
  }

  // Some of the first Right to arrive, or None once every source has completed with a Left.
  template <detail::FutureRange R, class T = detail::RangeValueOf<R>>
    requires detail::IsEither<T>
  static Future<Quillon::Services::Functional::Option<typename detail::EitherParts<T>::Right>> FirstOfSuccessful(
      R&& enumerable) {
    return FirstOfWhere(std::forward<R>(enumerable), [](const T& either) { return either.RightValue(); });
  }

  // The first Right to arrive, or Left of `collector` applied to every Left in input order once all
  // sources have completed with one. Successful when that is known as the call returns.
  template <detail::FutureRange R, class C, class T = detail::RangeValueOf<R>>
    requires detail::IsEither<T> && std::invocable<const C&, const Support::Seq<typename detail::EitherParts<T>::Left>&>
  static auto FirstOfSuccessfulCollect(R&& enumerable, C collector) {
    using L = typename detail::EitherParts<T>::Left;
    using Right = typename detail::EitherParts<T>::Right;
    using Collection = std::decay_t<std::invoke_result_t<const C&, const Support::Seq<L>&>>;
    using Result = Quillon::Services::Functional::Either<Collection, Right>;
    using State = detail::FirstOfSuccessfulState<L, Right>;
    data::CallerData caller = std::source_location::current();
    std::vector<Future<T>> futures = detail::CopyFutures<T>(std::forward<R>(enumerable));
    auto state = std::make_shared<State>(futures.size());
    for (std::size_t i = 0; i < futures.size(); ++i)
      detail::Await(futures[i], [state, i](const T& either) { state->OnValue(i, either); }, caller);
    std::shared_ptr<const std::vector<L>> lefts = state->leftsInOrder();
    Future<Quillon::Services::Functional::Option<Right>> firstRight(
        std::shared_ptr<IHeapFuture<Quillon::Services::Functional::Option<Right>>>(std::move(state)));
    return firstRight.Map([collector = std::move(collector), lefts](const Quillon::Services::Functional::Option<Right>& right) {
      return right.isSome() ? Result::Right(right.unsafeGet()) : Result::Left(collector(Support::Seq<L>::Over(lefts)));
    });
  }
  // The Lefts collected into an array.
  template <detail::FutureRange R, class T = detail::RangeValueOf<R>>
    requires detail::IsEither<T>
  static auto FirstOfSuccessfulCollect(R&& enumerable) {
    using L = typename detail::EitherParts<T>::Left;
    return FirstOfSuccessfulCollect(std::forward<R>(enumerable), [](const Support::Seq<L>& lefts) {
      return std::make_shared<std::vector<L>>(lefts.ToVector());
    });
  }

  // The timed futures, defined with the timing layer in Async/Future.Timed.hpp (library async), which
  // their callers include.
  template <class F>
    requires std::invocable<F&>
  static Future<std::decay_t<std::invoke_result_t<F&>>> Delay(Support::TimeSpan duration, F createValue,
                                                               const std::shared_ptr<ITimeContext>& tc);
  template <class T>
    requires(!std::invocable<T&>)
  static Future<T> Delay(Support::TimeSpan duration, T value, const std::shared_ptr<ITimeContext>& tc);
  template <class T, class F>
    requires std::invocable<F&>
  static Future<Quillon::Services::Functional::Either<std::decay_t<std::invoke_result_t<F&>>, T>> Timeout(
      const Future<T>& future, Support::TimeSpan timeout, F onTimeout, const std::shared_ptr<ITimeContext>& tc);
  template <class T>
  static Future<Quillon::Services::Functional::Either<Support::TimeSpan, T>> Timeout(
      const Future<T>& future, Support::TimeSpan timeout, const std::shared_ptr<ITimeContext>& tc);
  static Future<bool> FromRoutine(const std::shared_ptr<IRoutine>& routine);
};

}  // namespace Fablet::core::concurrent
