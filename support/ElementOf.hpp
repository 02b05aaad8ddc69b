#pragma once
#include <type_traits>

namespace Support {

namespace detail {
// Deduction through a derived-to-base pointer conversion. When Src also derives from a non-generic
// base Base<> (Base<void>), the most derived matching base wins, so the generic argument is found.
template <template <class> class Base, class A>
std::type_identity<A> ElementOfProbe(const volatile Base<A>*);
}  // namespace detail

// The type argument A of the one Base<A> that Src derives from (or is):
//   ElementOf<IRxVal, RxRef<int>> is int.
// Lets an operation take any derived pointer as its receiver without a cast.
template <template <class> class Base, class Src>
using ElementOf = typename decltype(detail::ElementOfProbe<Base>(static_cast<Src*>(nullptr)))::type;

}  // namespace Support
