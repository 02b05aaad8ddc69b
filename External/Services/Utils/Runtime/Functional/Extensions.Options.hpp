#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/RxObservableMapped.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "support/Dictionary.hpp"
#include "support/ElementOf.hpp"
#include "support/Equality.hpp"
#include "support/IsAbsent.hpp"
#include "support/Seq.hpp"
#include "support/ToText.hpp"

// The sequence and option helpers of the static class `Extensions`.
namespace Quillon::Services::Functional::Extensions {

namespace detail {
template <class T>
inline constexpr bool IsVector = false;
template <class T, class Alloc>
inline constexpr bool IsVector<std::vector<T, Alloc>> = true;

template <class F, class... Args>
using Result = std::decay_t<std::invoke_result_t<F&, const Args&...>>;
template <class F, class... Args>
using Payload = std::decay_t<decltype(std::declval<Result<F, Args...>>().unsafeGet())>;

// Writes one line to the engine console at error severity, outside Log.
void WriteTapLogLine(std::string_view label, std::string_view text);
}  // namespace detail

// Conditions and nested options.

template <class A>
  requires(!std::invocable<A&>)
Option<std::decay_t<A>> Opt(bool condition, A&& valueGetter) {
  if (!condition) return Option<std::decay_t<A>>::None;
  return Option<std::decay_t<A>>::Some(std::forward<A>(valueGetter));
}

// The getter runs only when the condition holds.
template <std::invocable F>
auto Opt(bool condition, F&& valueGetter) -> Option<std::decay_t<std::invoke_result_t<F&>>> {
  using A = std::decay_t<std::invoke_result_t<F&>>;
  if (!condition) return Option<A>::None;
  return Option<A>::Some(std::invoke(valueGetter));
}

inline bool IsNoneOrTrue(const Option<bool>& opt) { return opt.isNone() || opt.unsafeGet(); }
inline bool IsNoneOrFalse(const Option<bool>& opt) { return opt.isNone() || !opt.unsafeGet(); }

template <class A, std::predicate<const A&> P>
bool Exists(const Option<A>& opt, P&& predicate) {
  return opt.isSome() && std::invoke(predicate, opt.unsafeGet());
}

template <class A>
bool Exists(const Option<A>& opt, const A& value) {
  return opt.isSome() && Support::DefaultEq<A>::Equals(opt.unsafeGet(), value);
}

template <class A>
Option<A> Flatten(const Option<Option<A>>& opt) {
  return opt.isSome() ? opt.unsafeGet() : Option<A>::None;
}

// Lazy sequences: nothing runs until the result is traversed, and each traversal opens its own
// traversal of the source.

namespace detail {
// A cursor over items that opens the source traversal at its first step and advances it only when
// asked for the next element, so the source runs no further than the consumer reads.
template <class A>
class SourceCursor {
 public:
  explicit SourceCursor(Support::Seq<A> items) : items_(std::move(items)) {}
  // The next source element, or nullptr at the end.
  const A* Next() {
    if (it_) {
      ++*it_;
    } else {
      it_.emplace(items_.begin());
    }
    return *it_ == std::default_sentinel ? nullptr : &**it_;
  }

 private:
  Support::Seq<A> items_;
  std::optional<typename Support::Seq<A>::iterator> it_;
};
}  // namespace detail

template <class A, std::invocable<const A&> F, class B = detail::Payload<F, A>>
Support::Seq<B> Collect(Support::Seq<A> items, F collector) {
  return Support::Seq<B>([items = std::move(items), collector = std::move(collector)] {
    auto source = std::make_shared<detail::SourceCursor<A>>(items);
    return typename Support::Seq<B>::Cursor([source, collector]() mutable -> std::optional<B> {
      while (const A* item = source->Next()) {
        auto result = std::invoke(collector, *item);
        if (result.isSome()) return result.unsafeGet();
      }
      return std::nullopt;
    });
  });
}

template <class A>
Support::Seq<A> Flatten(Support::Seq<Option<A>> items) {
  return Collect(std::move(items), [](const Option<A>& opt) { return opt; });
}

// Positions count every source item, those the collector rejects included: a lazy mapping of
// (item, position) to options, then the sequence Flatten.
template <class A, std::invocable<const A&, int32_t> F, class B = detail::Payload<F, A, int32_t>>
Support::Seq<B> Collect(Support::Seq<A> items, F collector) {
  Support::Seq<Option<B>> options([items = std::move(items), collector = std::move(collector)] {
    auto source = std::make_shared<detail::SourceCursor<A>>(items);
    return typename Support::Seq<Option<B>>::Cursor(
        [source, collector, position = int32_t{0}]() mutable -> std::optional<Option<B>> {
          const A* item = source->Next();
          if (!item) return std::nullopt;
          return Option<B>(std::invoke(collector, *item, position++));
        });
  });
  return Flatten(std::move(options));
}

// The elements that are a T (or derive from it); empty pointers and all others are skipped.
template <class T, class Base>
Support::Seq<std::shared_ptr<T>> FilterCast(Support::Seq<std::shared_ptr<Base>> source) {
  return Collect(std::move(source), [](const std::shared_ptr<Base>& item) {
    auto cast = std::dynamic_pointer_cast<T>(item);
    return cast ? Option<std::shared_ptr<T>>::Some(std::move(cast)) : Option<std::shared_ptr<T>>::None;
  });
}

// First matches.

template <std::ranges::input_range R, class A = std::ranges::range_value_t<R>, std::invocable<const A&> F>
detail::Result<F, A> CollectFirst(R&& items, F&& collector) {
  for (auto&& item : items) {
    auto result = std::invoke(collector, item);
    if (result.isSome()) return result;
  }
  return {};
}

template <std::ranges::input_range R, class A = std::ranges::range_value_t<R>, std::invocable<const A&, int32_t> F>
  requires(!detail::IsVector<std::remove_cvref_t<R>>)
detail::Result<F, A, int32_t> CollectFirst(R&& items, F&& collector) {
  int32_t position = 0;
  for (auto&& item : items) {
    auto result = std::invoke(collector, item, position++);
    if (result.isSome()) return result;
  }
  return {};
}

// A read-only list is walked by index, reading its count again before each step, so items added
// during the walk are visited too.
template <class A, std::invocable<const A&, int32_t> F>
detail::Result<F, A, int32_t> CollectFirst(const std::vector<A>& items, F&& collector) {
  for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
    A item = items[static_cast<size_t>(i)];
    auto result = std::invoke(collector, item, i);
    if (result.isSome()) return result;
  }
  return {};
}

// The allocation-free form: closure goes unchanged to every call.
template <std::ranges::input_range R, class Data, class A = std::ranges::range_value_t<R>,
          std::invocable<const A&, const Data&> F>
detail::Result<F, A, Data> CollectFirst(R&& items, const Data& closure, F&& collector) {
  for (auto&& item : items) {
    auto result = std::invoke(collector, item, closure);
    if (result.isSome()) return result;
  }
  return {};
}

// Dictionary collectors: a later pair with an equal key replaces the earlier value. The key
// equality is chosen by the Eq and Hash types.
template <class Eq = void, class Hash = void, std::ranges::input_range R, class A = std::ranges::range_value_t<R>,
          std::invocable<const A&> F, class KVPair = detail::Payload<F, A>, class K = typename KVPair::first_type,
          class V = typename KVPair::second_type,
          class E = std::conditional_t<std::is_void_v<Eq>, Support::DefaultEq<K>, Eq>,
          class H = std::conditional_t<std::is_void_v<Hash>, Support::DefaultHash<K>, Hash>>
Support::Dictionary<K, V, E, H> CollectToDictionary(R&& items, F&& collector) {
  Support::Dictionary<K, V, E, H> dictionary;
  for (auto&& item : items) {
    auto pair = std::invoke(collector, item);
    if (pair.isSome()) dictionary.set_Item(pair.unsafeGet().first, pair.unsafeGet().second);
  }
  return dictionary;
}

template <std::ranges::input_range R, class A = std::ranges::range_value_t<R>, std::invocable<const A&> F,
          class KVPair = detail::Payload<F, A>>
auto CollectToReadOnlyDictionary(R&& items, F&& collector)
    -> std::shared_ptr<const Support::Dictionary<typename KVPair::first_type, typename KVPair::second_type>> {
  using D = Support::Dictionary<typename KVPair::first_type, typename KVPair::second_type>;
  return std::make_shared<const D>(CollectToDictionary(std::forward<R>(items), std::forward<F>(collector)));
}

template <std::ranges::input_range R, class A = std::ranges::range_value_t<R>, std::invocable<const A&> F>
auto CollectToImmutableDictionary(R&& items, F&& collector) {
  return CollectToReadOnlyDictionary(std::forward<R>(items), std::forward<F>(collector));
}

// Dictionaries.

template <class K, class V, class Eq, class Hash>
Option<V> Get(const Support::Dictionary<K, V, Eq, Hash>& dictionary, const K& key) {
  V value{};
  return dictionary.TryGetValue(key, value) ? Option<V>::Some(std::move(value)) : Option<V>::None;
}

template <class K, class V, class Eq, class Hash>
Option<V> Get_(const Support::Dictionary<K, V, Eq, Hash>& dictionary, const K& key) {
  return Get(dictionary, key);
}

// A new map with the entry set; the given one is left as it was.
template <class K, class V, class Eq, class Hash>
std::shared_ptr<const Support::Dictionary<K, V>> SetItem(const Support::Dictionary<K, V, Eq, Hash>& dictionary,
                                                          K key, V value) {
  auto copy = std::make_shared<Support::Dictionary<K, V>>();
  for (const auto& [k, v] : dictionary) copy->set_Item(k, v);
  copy->set_Item(std::move(key), std::move(value));
  return copy;
}

// Pass-through functions.

template <class A, std::invocable<const A&> F>
const A& Tap(const A& a, F&& act) {
  std::invoke(act, a);
  return a;
}

// Writes label=text (or the text alone without a label) to the engine console's error log.
template <class A>
const A& TapLog(const A& a, std::string_view label = {}, std::function<std::optional<std::string>(const A&)> toStr = {}) {
  if (toStr) {
    detail::WriteTapLogLine(label, toStr(a).value_or(std::string()));
  } else if (Support::IsAbsent(a)) {
    detail::WriteTapLogLine(label, "null");
  } else {
    detail::WriteTapLogLine(label, Support::Text(a));
  }
  return a;
}

template <class A>
const A& Out(const A& a, A& value) {
  value = a;
  return a;
}

template <class A>
bool OutAndReturnTrue(const A& a, A& value) {
  value = a;
  return true;
}

template <class B, class A>
Option<std::shared_ptr<B>> TryDownCast(const std::shared_ptr<A>& a) {
  auto cast = std::dynamic_pointer_cast<B>(a);
  return cast ? Option<std::shared_ptr<B>>::Some(std::move(cast)) : Option<std::shared_ptr<B>>::None;
}

// The second argument only names B.
template <class A, class B>
Option<std::shared_ptr<B>> TryDownCast(const std::shared_ptr<A>& a, const std::shared_ptr<B>&) {
  return TryDownCast<B>(a);
}

template <class A, class B>
  requires std::derived_from<A, B>
std::shared_ptr<B> UpCast(const std::shared_ptr<A>& a, const std::shared_ptr<B>&) {
  return a;
}

// Reactive forms.

template <class A, std::invocable<const A&> F, class B = std::decay_t<std::invoke_result_t<F&, const A&>>>
std::shared_ptr<IRxObservable<B>> Map(std::shared_ptr<IRxObservable<A>> obs, F mapper) {
  return std::make_shared<RxObservableMapped<A, B>>(std::move(obs), std::function<B(const A&)>(std::move(mapper)));
}

namespace detail {
// One stateless mapper per element type, reused by every reactive Flatten.
template <class A>
struct FlattenOption {
  Option<A> operator()(const Option<Option<A>>& opt) const { return Extensions::Flatten(opt); }
};
}  // namespace detail

template <class Src, class OOA = Support::ElementOf<Fablet::core::reactive::IRxVal, Src>,
          class A = std::decay_t<decltype(std::declval<OOA>().unsafeGet().unsafeGet())>>
  requires std::same_as<OOA, Option<Option<A>>>
std::shared_ptr<Fablet::core::reactive::IRxVal<Option<A>>> Flatten(const std::shared_ptr<Src>& rx) {
  return Fablet::core::reactive::RxValOps::Map(rx, detail::FlattenOption<A>{});
}

}  // namespace Quillon::Services::Functional::Extensions
