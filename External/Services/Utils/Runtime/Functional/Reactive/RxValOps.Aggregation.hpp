#pragma once
// The aggregation operators of `RxValOps`: one reactive value derived from a list of reactive values.
// The list is kept, not copied, and must not change after the call; its members' versions are
// recorded at the call, and the member subscriptions are made when the first subscriber arrives.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/ArrayTypeName.hpp"
#include "support/Dictionary.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::reactive::RxValOps {

// The read-only member list the aggregation operators take.
template <class A>
using RxValList = std::vector<std::shared_ptr<IRxVal<A>>>;

namespace detail {
// Subscribes to every member, in list order, without emit; onMember(i) runs on member i's events.
template <class A, class OnMember>
std::shared_ptr<ISubscription> SubscribeToMembers(const RxValList<A>& members, const OnMember& onMember) {
  std::vector<std::shared_ptr<ISubscription>> subscriptions;
  subscriptions.reserve(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    subscriptions.push_back(members[i]->SubscribeWithoutEmit(
        NoOpDisposableTracker::instance, [onMember, i](const A& a) { onMember(i, a); }));
  }
  return SubscriptionExts::JoinSubscriptions(std::move(subscriptions));
}

// The member version of slot i, with a bounds check in case the list was changed after the call.
inline void StoreVersion(std::vector<RxVersion>& lastSeenVersions, size_t i, RxVersion version) {
  Support::CheckIndex(static_cast<int32_t>(i), static_cast<int32_t>(lastSeenVersions.size()), "index");
  lastSeenVersions[i] = version;
}

template <class A>
struct AnyThatState {
  using Opt = Quillon::Services::Functional::Option<A>;

  AnyThatState(std::shared_ptr<const RxValList<A>> vals, std::function<bool(const A&)> predicate,
               std::function<void()> onComputeInvoke)
      : vals(std::move(vals)), predicate(std::move(predicate)), onComputeInvoke(std::move(onComputeInvoke)) {}

  // The full search: the first match in list order, with the table rebuilt.
  Opt Compute() {
    if (onComputeInvoke) onComputeInvoke();
    predicateMatchingValuesFromEvents.Clear();
    Opt result;
    for (const auto& member : *vals) {
      A v = member->value();
      if (!predicate(v)) continue;
      if (result.isNone()) result = Opt::Some(v);
      predicateMatchingValuesFromEvents.set_Item(member, v);
    }
    return result;
  }

  // The incremental path: one predicate call and one table update; the members are not rescanned.
  Opt OnMemberEvent(size_t i, const A& a) {
    const bool matches = predicate(a);
    const auto& member = (*vals)[i];
    StoreVersion(*lastSeenVersions, i, member->version());
    if (matches) {
      predicateMatchingValuesFromEvents.set_Item(member, a);
      if (lastKnownValue.isNone()) lastKnownValue = Opt::Some(a);
    } else {
      predicateMatchingValuesFromEvents.Remove(member);
      if (lastKnownValue.isSome()) {
        lastKnownValue = Opt::None;
        for (const auto& entry : predicateMatchingValuesFromEvents) {
          lastKnownValue = Opt::Some(entry.second);
          break;
        }
      }
    }
    return lastKnownValue;
  }

  const std::shared_ptr<const RxValList<A>> vals;
  const std::function<bool(const A&)> predicate;
  const std::function<void()> onComputeInvoke;
  std::shared_ptr<std::vector<RxVersion>> lastSeenVersions;
  Support::Dictionary<std::shared_ptr<IRxVal<A>>, A> predicateMatchingValuesFromEvents;
  Opt lastKnownValue;
};
}  // namespace detail

// traverseFn(values), recomputed from all members whenever any of them changes.
template <class A, class F, class B = std::decay_t<std::invoke_result_t<F&, const RxValList<A>&>>>
std::shared_ptr<IRxVal<B>> Traverse(std::shared_ptr<const RxValList<A>> values, F traverseFn) {
  Support::NotNull(values);
  auto lastSeenVersions = std::make_shared<std::vector<RxVersion>>(RxVal<>::RecomputeValue<>::GetLastSeenVersions(*values));
  auto fn = std::make_shared<F>(std::move(traverseFn));
  B initial = (*fn)(*values);
  auto recompute = RxVal<>::RecomputeValue<>::FromCompute(values, lastSeenVersions, [values, fn]() -> B { return (*fn)(*values); });
  SubscribeToSource<B> subscribe = [values, lastSeenVersions, fn](const std::function<void(const B&)>& push) {
    return detail::SubscribeToMembers(*values, [values, lastSeenVersions, fn, push](size_t i, const A&) {
      detail::StoreVersion(*lastSeenVersions, i, (*values)[i]->version());
      push((*fn)(*values));
    });
  };
  return std::make_shared<RxVal<B>>(std::move(initial), std::move(recompute), std::move(subscribe));
}

// The members' values in list order; every recomputation is a new list, so every member change is a change.
template <class A>
std::shared_ptr<IRxVal<std::shared_ptr<const std::vector<A>>>> JoinAll(std::shared_ptr<const RxValList<A>> rxValues) {
  using List = std::shared_ptr<const std::vector<A>>;
  Support::NotNull(rxValues);
  if (rxValues->empty()) return RxVal<>::A(List(std::make_shared<const std::vector<A>>()));
  if (rxValues->size() == 1)
    return Map((*rxValues)[0], [](const A& a) { return List(std::make_shared<const std::vector<A>>(1, a)); });
  return Traverse(std::move(rxValues), [](const RxValList<A>& members) {
    auto list = std::make_shared<std::vector<A>>();
    list->reserve(members.size());
    for (const auto& member : members) list->push_back(member->value());
    return List(std::move(list));
  });
}

// The left fold of the members' values from zero; zero for an empty list.
template <class A, std::invocable<const A&, const A&> F>
std::shared_ptr<IRxVal<A>> JoinAll(std::shared_ptr<const RxValList<A>> rxValues, std::type_identity_t<A> zero, F join) {
  return Traverse(std::move(rxValues), [zero = std::move(zero), join = std::move(join)](const RxValList<A>& members) {
    A accumulator = zero;
    for (const auto& member : members) accumulator = join(accumulator, member->value());
    return accumulator;
  });
}

// The payloads of the members holding Some, in list order.
template <class A>
std::shared_ptr<IRxVal<std::shared_ptr<const std::vector<A>>>> JoinAllOptions(
    std::shared_ptr<const RxValList<Quillon::Services::Functional::Option<A>>> rxValues) {
  using List = std::shared_ptr<const std::vector<A>>;
  return Traverse(std::move(rxValues), [](const RxValList<Quillon::Services::Functional::Option<A>>& members) {
    auto list = std::make_shared<std::vector<A>>();
    for (const auto& member : members) {
      auto value = member->value();
      if (value.isSome()) list->push_back(value.unsafeGet());
    }
    return List(std::move(list));
  });
}

// Some(a member value that satisfies the predicate), or None. A full search (which calls
// onComputeInvoke) finds the first match in list order; while subscribed, the result changes only
// when it must: a new match when there was none, or a remaining match when the reported one stops
// matching.
template <class A, std::predicate<const A&> P>
std::shared_ptr<IRxVal<Quillon::Services::Functional::Option<A>>> AnyThat(std::shared_ptr<const RxValList<A>> vals,
                                                                          P predicate,
                                                                          std::function<void()> onComputeInvoke = {}) {
  using Opt = Quillon::Services::Functional::Option<A>;
  auto state = std::make_shared<detail::AnyThatState<A>>(Support::NotNull(std::move(vals)), std::move(predicate),
                                                         std::move(onComputeInvoke));
  state->lastSeenVersions =
      std::make_shared<std::vector<RxVersion>>(RxVal<>::RecomputeValue<>::GetLastSeenVersions(*state->vals));
  Opt initial = state->Compute();
  state->lastKnownValue = initial;
  auto recompute = std::make_shared<RxVal<>::RecomputeValue<Opt>>([state]() -> Quillon::Services::Functional::Option<Opt> {
    if (!RxVal<>::RecomputeValue<>::CheckForAnyVersionChange(*state->vals, *state->lastSeenVersions))
      return Quillon::Services::Functional::None::_;
    state->lastKnownValue = state->Compute();
    return Quillon::Services::Functional::Option<Opt>::Some(state->lastKnownValue);
  });
  SubscribeToSource<Opt> subscribe = [state](const std::function<void(const Opt&)>& push) {
    return detail::SubscribeToMembers(*state->vals, [state, push](size_t i, const A& a) {
      const Opt previous = state->lastKnownValue;
      const Opt result = state->OnMemberEvent(i, a);
      if (!(result == previous)) push(result);
    });
  };
  return std::make_shared<RxVal<Opt>>(std::move(initial), std::move(recompute), std::move(subscribe));
}

namespace detail {
template <class A>
std::shared_ptr<IRxVal<bool>> IsSome(const std::shared_ptr<IRxVal<Quillon::Services::Functional::Option<A>>>& found) {
  return Map(found, [](const Quillon::Services::Functional::Option<A>& opt) { return opt.isSome(); });
}
}  // namespace detail

// Whether some member equals searchFor.
inline std::shared_ptr<IRxVal<bool>> AnyOf(std::shared_ptr<const RxValList<bool>> vals, bool searchFor = true) {
  return detail::IsSome(AnyThat(std::move(vals), [searchFor](const bool& v) { return v == searchFor; }));
}

// Whether toBool(v) equals searchFor for some member value v.
template <class A, std::predicate<const A&> F>
std::shared_ptr<IRxVal<bool>> AnyOf(std::shared_ptr<const RxValList<A>> vals, F toBool, bool searchFor = true) {
  return detail::IsSome(AnyThat(std::move(vals), [toBool = std::move(toBool), searchFor](const A& v) {
    return searchFor ? static_cast<bool>(toBool(v)) : !toBool(v);
  }));
}

// Whether some member value equals searchFor by eq (empty: the default equality of A).
template <class A>
  requires(!std::same_as<A, bool>)
std::shared_ptr<IRxVal<bool>> AnyOf(std::shared_ptr<const RxValList<A>> vals, std::type_identity_t<A> searchFor,
                                    std::shared_ptr<const Support::IEqualityComparer<A>> eq = nullptr) {
  auto comparer = eq ? std::move(eq) : Support::EqualityComparer<A>::Default();
  return detail::IsSome(AnyThat(std::move(vals), [comparer, searchFor = std::move(searchFor)](const A& v) {
    return comparer->Equals(v, searchFor);
  }));
}

}  // namespace Fablet::core::reactive::RxValOps
