#pragma once
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ITimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Exceptions.hpp"
#include "support/TimeSpan.hpp"

// The timed futures of the static class `Future` (declared in Future.StaticClass.hpp): they complete
// because time passes on a time context, or because a routine ends. None can be cancelled: the waits
// they start run to their end. An empty context throws NullReferenceException.
namespace Fablet::core::concurrent {

// Completes with createValue(), called when the duration has passed on tc.
template <class F>
  requires std::invocable<F&>
Future<std::decay_t<std::invoke_result_t<F&>>> Future<void>::Delay(Support::TimeSpan duration, F createValue,
                                                                  const std::shared_ptr<ITimeContext>& tc) {
  using Value = std::decay_t<std::invoke_result_t<F&>>;
  Support::NotNull(tc);
  return Async<Value>([&](const std::shared_ptr<Promise<Value>>& promise) {
    tc->After(duration, [promise, createValue = std::move(createValue)]() mutable { promise->Complete(createValue()); });
  });
}

template <class T>
  requires(!std::invocable<T&>)
Future<T> Future<void>::Delay(Support::TimeSpan duration, T value, const std::shared_ptr<ITimeContext>& tc) {
  return Delay(duration, [value = std::move(value)] { return value; }, tc);
}

// Right(value) when future completes first, Left(onTimeout()) when the timeout elapses first;
// onTimeout runs only then. A future already complete gives Right at once.
template <class T, class F>
  requires std::invocable<F&>
Future<Quillon::Services::Functional::Either<std::decay_t<std::invoke_result_t<F&>>, T>> Future<void>::Timeout(
    const Future<T>& future, Support::TimeSpan timeout, F onTimeout, const std::shared_ptr<ITimeContext>& tc) {
  using Result = Quillon::Services::Functional::Either<std::decay_t<std::invoke_result_t<F&>>, T>;
  Future<Result> delayed = Delay(
      timeout,
      [future, onTimeout = std::move(onTimeout)]() mutable {
        Quillon::Services::Functional::Option<T> value = future.value();
        return value.isSome() ? Result::Right(value.unsafeGet()) : Result::Left(onTimeout());
      },
      tc);
  Future<Result> direct = future.Map([](const T& value) { return Result::Right(value); });
  return FirstOf(std::vector<Future<Result>>{direct, delayed});
}

// On time-out: Left(the timeout itself).
template <class T>
Future<Quillon::Services::Functional::Either<Support::TimeSpan, T>> Future<void>::Timeout(
    const Future<T>& future, Support::TimeSpan timeout, const std::shared_ptr<ITimeContext>& tc) {
  return Timeout(future, timeout, [timeout] { return timeout; }, tc);
}

}  // namespace Fablet::core::concurrent
