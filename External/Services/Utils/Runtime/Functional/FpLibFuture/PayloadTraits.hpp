/*
 * Each union has an empty primary template and a partial specialisation naming its type arguments;
 * the concept after them only asks whether such a name exists, so any other type gives false
 * instead of a compile error.
 */
#pragma once
#include <type_traits>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Try.hpp"

// Recognises the result unions that futures carry, for the operations that only such payloads have.
namespace Fablet::core::concurrent::detail {

template <class T>
struct OptionParts {};
template <class A>
struct OptionParts<Quillon::Services::Functional::Option<A>> {
  using Value = A;
};
// Matches the exact type only: IsOption<const Option<int>&> is false, so const and references must
// be stripped first.
template <class T>
concept IsOption = requires { typename OptionParts<T>::Value; };

template <class T>
struct EitherParts {};
template <class L, class R>
struct EitherParts<Quillon::Services::Functional::Either<L, R>> {
  using Left = L;
  using Right = R;
};
// Left alone decides, since the specialisation declares both sides together.
template <class T>
concept IsEither = requires { typename EitherParts<T>::Left; };

template <class T>
struct TryParts {};
template <class A>
struct TryParts<functional::Try<A>> {
  using Value = A;
};
template <class T>
concept IsTry = requires { typename TryParts<T>::Value; };

}  // namespace Fablet::core::concurrent::detail
