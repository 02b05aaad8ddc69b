#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVersioned.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/ElementOf.hpp"
#include "support/Exceptions.hpp"

namespace Corvid::Functional::Reactive::RxValOps::detail {

template <class Src>
using ValueOf = Support::ElementOf<Fablet::core::reactive::IRxVal, Src>;

// What a derived value made by Zip shares between its pull strategy and its source handlers. The
// handlers and the pull both write lastSeenVersions in place, so a pull after pushes recomputes only
// for a source that moved since.
template <class F, class... Src>
struct ZipState {
  using R = std::decay_t<std::invoke_result_t<F&, const ValueOf<Src>&...>>;

  F zipper;
  std::tuple<std::shared_ptr<Src>...> sources;
  std::shared_ptr<std::vector<Fablet::core::reactive::RxVersion>> lastSeenVersions;

  // Every source's value, read in source order (a braced list fixes the order).
  R Compute() {
    return std::apply([this](const auto&... source) { return Call(std::tuple<ValueOf<Src>...>{source->value()...}); },
                      sources);
  }

  // The push of source K: its version is noted first, then the others' values are read in order.
  template <size_t K, size_t... J>
  R ComputeWith(const ValueOf<std::tuple_element_t<K, std::tuple<Src...>>>& changed, std::index_sequence<J...>) {
    (*lastSeenVersions)[K] = std::get<K>(sources)->version();
    return Call(std::tuple<ValueOf<Src>...>{ValueAt<J, K>(changed)...});
  }

  // Subscribes a handler per source in order, tracked nowhere: the joined result is their one owner.
  // A source that fails to subscribe ends the handlers already made before the failure goes on.
  template <size_t... K>
  std::shared_ptr<Fablet::core::reactive::ISubscription> Activate(const std::shared_ptr<ZipState>& self,
                                                                  const std::function<void(const R&)>& setValue,
                                                                  std::index_sequence<K...> order) {
    const auto& tracker = Fablet::core::reactive::NoOpDisposableTracker::instance;
    std::vector<std::shared_ptr<Fablet::core::reactive::ISubscription>> subscriptions;
    subscriptions.reserve(sizeof...(Src));
    try {
      (subscriptions.push_back(std::get<K>(sources)->SubscribeWithoutEmit(
           tracker, std::function<void(const ValueOf<Src>&)>([self, setValue, order](const ValueOf<Src>& changed) {
             setValue(self->template ComputeWith<K>(changed, order));
           }))),
       ...);
    } catch (...) {
      for (const auto& subscription : subscriptions) subscription->Unsubscribe();
      throw;
    }
    return Fablet::core::reactive::SubscriptionExts::JoinSubscriptions(subscriptions);
  }

 private:
  template <size_t J, size_t K, class V>
  ValueOf<std::tuple_element_t<J, std::tuple<Src...>>> ValueAt(const V& changed) {
    if constexpr (J == K)
      return changed;
    else
      return std::get<J>(sources)->value();
  }
  R Call(const std::tuple<ValueOf<Src>...>& values) {
    return std::apply([this](const auto&... value) { return zipper(value...); }, values);
  }
};

// The derived value over the sources: pulled by version while unsubscribed, pushed by its sources
// while subscribed. zipper runs once here, for the initial value.
template <class F, class... Src>
auto Zip(const std::tuple<const std::shared_ptr<Src>&...>& sourceRefs, F zipper) {
  using State = ZipState<F, Src...>;
  using R = typename State::R;
  using Fablet::core::reactive::IRxVersioned;
  auto versioned = std::make_shared<std::vector<std::shared_ptr<IRxVersioned>>>();
  std::apply([&](const auto&... source) { (versioned->push_back(Support::NotNull(source)), ...); }, sourceRefs);
  auto state = std::make_shared<State>(
      State{std::move(zipper),
            std::apply([](const auto&... s) { return std::tuple<std::shared_ptr<Src>...>(s...); }, sourceRefs),
            std::make_shared<std::vector<Fablet::core::reactive::RxVersion>>(
                Fablet::core::reactive::RxVal<>::RecomputeValue<>::GetLastSeenVersions(*versioned))});
  R initial = state->Compute();
  auto recompute = Fablet::core::reactive::RxVal<>::RecomputeValue<>::FromCompute(versioned, state->lastSeenVersions,
                                                                                  [state] { return state->Compute(); });
  std::shared_ptr<Fablet::core::reactive::IRxVal<R>> derived = std::make_shared<Fablet::core::reactive::RxVal<R>>(
      std::move(initial), std::move(recompute),
      Fablet::core::reactive::SubscribeToSource<R>([state](const std::function<void(const R&)>& setValue) {
        return state->Activate(state, setValue, std::index_sequence_for<Src...>{});
      }));
  return derived;
}

}  // namespace Corvid::Functional::Reactive::RxValOps::detail
