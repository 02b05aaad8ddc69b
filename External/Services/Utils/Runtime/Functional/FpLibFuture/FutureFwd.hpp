#pragma once
#include <type_traits>

namespace Fablet::core::concurrent {

// Future<> is the static class `Future`; Future<A> the value type (Future.hpp defines both).
template <class A = void>
class Future;

namespace detail {
template <class T>
struct FutureParts {};
template <class A>
struct FutureParts<Future<A>> {
  using Value = A;
};
}  // namespace detail

template <class T>
concept IsFuture = requires { typename detail::FutureParts<std::remove_cvref_t<T>>::Value; };
// The payload type of a future type.
template <IsFuture T>
using FutureValueOf = typename detail::FutureParts<std::remove_cvref_t<T>>::Value;

}  // namespace Fablet::core::concurrent
