#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Derived.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "support/Equality.hpp"

// Change detection: each event compared with the one before it in the same activation. The previous
// value starts as None at each activation and becomes every event, whether it counted as a change or
// not. An absent comparer means the default equality of A, decided when the operator is called;
// it is always asked Equals(previous, new).
namespace Fablet::core::reactive::ObservableOps {

template <class A>
using Comparer = std::shared_ptr<const Support::IEqualityComparer<A>>;

namespace detail {
// A comparer parameter that takes part in no deduction, so that a pointer to any comparer converts.
template <class A>
using ComparerArg = std::type_identity_t<Comparer<A>>;
}  // namespace detail

namespace detail {
template <class A>
Comparer<A> ComparerOrDefault(Comparer<A> comparer) {
  return comparer ? std::move(comparer) : Support::EqualityComparer<A>::Default();
}

template <class A>
bool SameAsLast(const Support::IEqualityComparer<A>& comparer, const Quillon::Services::Functional::Option<A>& last,
                const A& value) {
  return last.isSome() && comparer.Equals(last.unsafeGet(), value);
}
}  // namespace detail

// Not a stream: the upstream function of one, which calls action(push, previous, value) for each event.
template <class B, class Src, class F, class A = EventOf<Src>>
  requires std::invocable<F&, const Push<B>&, const Quillon::Services::Functional::Option<A>&, const A&>
SubscribeToSource<B> ChangesBase(const std::shared_ptr<Src>& o, F action) {
  return [o, action = std::move(action)](const Push<B>& onEvent) {
    return detail::SubscribeUpstream(
        o, [action, onEvent, lastValue = Quillon::Services::Functional::Option<A>()](const A& value) mutable {
          std::invoke(action, onEvent, std::as_const(lastValue), value);
          lastValue = Quillon::Services::Functional::Option<A>::Some(value);
        });
  };
}

// zipper(previous, value) for the first event and for every event that differs from the one before.
template <class Src, class F, class A = EventOf<Src>,
          class B = std::decay_t<std::invoke_result_t<F&, const Quillon::Services::Functional::Option<A>&, const A&>>>
std::shared_ptr<IRxObservable2<B>> ChangesOpt(const std::shared_ptr<Src>& o, F zipper,
                                              detail::ComparerArg<A> comparer = nullptr) {
  return detail::Derived<B>(ChangesBase<B>(
      o, [zipper = std::move(zipper), comparer = detail::ComparerOrDefault<A>(std::move(comparer))](
             const Push<B>& onEvent, const Quillon::Services::Functional::Option<A>& last, const A& value) mutable {
        if (!detail::SameAsLast(*comparer, last, value)) onEvent(std::invoke(zipper, last, value));
      }));
}

// The pair (previous, value) under the rule of ChangesOpt with a zipper.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<std::pair<Quillon::Services::Functional::Option<A>, A>>> ChangesOpt(
    const std::shared_ptr<Src>& o, detail::ComparerArg<A> comparer = nullptr) {
  return ChangesOpt(
      o,
      [](const Quillon::Services::Functional::Option<A>& last, const A& value) {
        return std::pair<Quillon::Services::Functional::Option<A>, A>(last, value);
      },
      std::move(comparer));
}

// The pair (previous, value) for every event that differs from an earlier one: never for the first.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<std::pair<A, A>>> Changes(const std::shared_ptr<Src>& o,
                                                         detail::ComparerArg<A> comparer = nullptr) {
  using B = std::pair<A, A>;
  return detail::Derived<B>(ChangesBase<B>(
      o, [comparer = detail::ComparerOrDefault<A>(std::move(comparer))](
             const Push<B>& onEvent, const Quillon::Services::Functional::Option<A>& last, const A& value) {
        if (last.isSome() && !comparer->Equals(last.unsafeGet(), value)) onEvent(B(last.unsafeGet(), value));
      }));
}

// The first event and every event that differs from the one before.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<A>> ChangedValues(const std::shared_ptr<Src>& o,
                                                 detail::ComparerArg<A> comparer = nullptr) {
  return detail::Derived<A>(ChangesBase<A>(
      o, [comparer = detail::ComparerOrDefault<A>(std::move(comparer))](
             const Push<A>& onEvent, const Quillon::Services::Functional::Option<A>& last, const A& value) {
        if (!detail::SameAsLast(*comparer, last, value)) onEvent(value);
      }));
}

}  // namespace Fablet::core::reactive::ObservableOps
