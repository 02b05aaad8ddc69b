#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/zip/ZipState.hpp"
#include "support/Exceptions.hpp"

namespace Corvid::Functional::Reactive::RxValOps::detail {

// The latest value of every source and the handler; a change stores one value and calls the handler
// once, reading no source again.
template <class F, class... A>
struct ZipSubscribeState {
  F onEvent;
  std::tuple<A...> vals;

  // A copy goes to the handler: a handler that changes another source re-enters with new values,
  // and its own arguments must not move under it.
  void Emit() {
    std::tuple<A...> current = vals;
    std::apply(onEvent, current);
  }
};

// All values are read before any subscription is made; the handler runs once after the last one.
template <class F, class... Src, size_t... K>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(
    const std::tuple<const std::shared_ptr<Src>&...>& sources,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent, Fablet::core::data::CallerData caller,
    std::index_sequence<K...>) {
  using State = ZipSubscribeState<F, ValueOf<Src>...>;
  auto state = std::make_shared<State>(
      State{std::move(onEvent), std::tuple<ValueOf<Src>...>{Support::NotNull(std::get<K>(sources))->value()...}});
  std::vector<std::shared_ptr<Fablet::core::reactive::ISubscription>> subscriptions;
  subscriptions.reserve(sizeof...(Src));
  (subscriptions.push_back(Fablet::core::reactive::RxValExts::SubscribeWithoutEmit(
       std::get<K>(sources), tracker,
       [state](const ValueOf<Src>& changed) {
         std::get<K>(state->vals) = changed;
         state->Emit();
       },
       caller)),
   ...);
  state->Emit();
  return Fablet::core::reactive::SubscriptionExts::JoinSubscriptions(subscriptions);
}

}  // namespace Corvid::Functional::Reactive::RxValOps::detail
