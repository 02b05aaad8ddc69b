#pragma once
#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/IReactiveDictVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ReactiveDict.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::reactive::ReactiveDictExts {

namespace detail {
template <class K, class V>
std::pair<K, V> DictProbe(const volatile IReactiveDictVal<K, V>*);
// The (key, value) pair type of the dictionary Src derives from.
template <class Src>
using PairOf = decltype(DictProbe(static_cast<Src*>(nullptr)));
}  // namespace detail

// A dictionary that follows dict until tracker is disposed: onAdd(pair) gives the pairs set for each
// added pair, onRemove(pair) the keys removed for each removed one. It starts from dict's current
// values; the subscriptions come first, and the streams never replay, so nothing is added twice.
template <class Src, class FAdd, class FRemove, class P1 = detail::PairOf<Src>,
          class P2 = std::ranges::range_value_t<std::invoke_result_t<FAdd&, const P1&>>>
  requires std::invocable<FRemove&, const P1&>
    std::shared_ptr<IReactiveDictVal<typename P2::first_type, typename P2::second_type>> Map(
        const std::shared_ptr<Src>& dict, const std::shared_ptr<ITracker>& tracker, FAdd onAdd, FRemove onRemove) {
  Support::NotNull(dict);
  auto result = std::make_shared<ReactiveDict<typename P2::first_type, typename P2::second_type>>();
  auto add = [result, onAdd = std::move(onAdd)](const P1& pair) mutable {
    for (auto&& [key, value] : onAdd(pair)) result->Set(key, value);
  };
  ObservableSubscribeOps::Subscribe(dict->onAdded(), tracker, add);
  ObservableSubscribeOps::Subscribe(dict->onRemoved(), tracker,
                                    [result, onRemove = std::move(onRemove)](const P1& pair) mutable {
                                      for (auto&& key : onRemove(pair)) result->Remove(key);
                                    });
  for (const auto& pair : dict->values()) add(pair);
  return result;
}

}  // namespace Fablet::core::reactive::ReactiveDictExts
