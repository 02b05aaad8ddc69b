#pragma once
// The operations of the static class `FutureExts` whose first argument is not a future: they turn a
// container holding a future inside out, or lift a value into one. Those that take a future first are
// members of Future<A> (Future.hpp, which includes this file).
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Try.hpp"

namespace Fablet::core::concurrent::FutureExts {

// Future<>::Successful, written on the value.
template <class T>
Future<std::decay_t<T>> SuccessfulFuture(T&& a) {
  return Future<>::Successful(std::forward<T>(a));
}

// Some(a) is Successful(a); None never completes.
template <class A>
Future<A> ToFuture(const Quillon::Services::Functional::Option<A>& opt) {
  return opt.isSome() ? Future<>::Successful(opt.unsafeGet()) : Future<A>::unfulfilled;
}

// A Left is a Successful Left at once; a future on the Right completes with its value as a Right.
template <class L, class B>
Future<Quillon::Services::Functional::Either<L, B>> Extract(
    const Quillon::Services::Functional::Either<L, Future<B>>& eitherFuture) {
  using Result = Quillon::Services::Functional::Either<L, B>;
  if (eitherFuture.isLeft()) return Future<>::Successful(Result::Left(eitherFuture.unsafeGetLeft()));
  return eitherFuture.unsafeGetRight().Map([](const B& b) { return Result::Right(b); });
}

// An error is a Successful error at once; a future inside completes with its value as a success.
template <class A>
Future<functional::Try<A>> Extract(const functional::Try<Future<A>>& tryFuture) {
  if (tryFuture.isError()) return Future<>::Successful(functional::Try<A>::Failed(tryFuture.unsafeException()));
  return tryFuture.unsafeGet().Map([](const A& a) { return functional::Try<A>::Value(a); });
}

// An error is a Successful error at once; otherwise the future inside itself.
template <class A>
Future<functional::Try<A>> Extract(const functional::Try<Future<functional::Try<A>>>& tryFuture) {
  if (tryFuture.isError()) return Future<>::Successful(functional::Try<A>::Failed(tryFuture.unsafeException()));
  return tryFuture.unsafeGet();
}

// None never completes; Some is the future itself.
template <class A>
Future<A> Extract(const Quillon::Services::Functional::Option<Future<A>>& futureOpt) {
  return futureOpt.isSome() ? futureOpt.unsafeGet() : Future<A>::unfulfilled;
}

// None is a Successful None at once; a future inside completes with Some of its value.
template <class A>
Future<Quillon::Services::Functional::Option<A>> ExtractOpt(
    const Quillon::Services::Functional::Option<Future<A>>& futureOpt) {
  using Result = Quillon::Services::Functional::Option<A>;
  if (futureOpt.isNone()) return Future<>::Successful(Result::None);
  return futureOpt.unsafeGet().Map([](const A& a) { return Result::Some(a); });
}

}  // namespace Fablet::core::concurrent::FutureExts
