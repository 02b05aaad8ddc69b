#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/DictionaryPool.hpp"
#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/maths/Bounds.hpp"
#include "support/Dictionary.hpp"
#include "support/Exceptions.hpp"
#include "support/Seq.hpp"
#include "support/ToText.hpp"

namespace Engine {
class Renderer;
}

// Operations over sequences and dictionaries. Sequences are input ranges (containers, Support::Seq,
// views); each operation reads a sequence at most once, through one iterator that it releases in every
// case, also when a key function or a callback throws. Inputs are never changed; results are new.
//
// Callbacks of the matching family are optional: leave them out, pass nullptr, or an empty
// std::function, and they are skipped. Every callback gets the caller's data first, so that callers
// pass state without capturing it.
namespace Exts::EnumerableExts {

namespace detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};

// Whether a callback was given: nullptr, a null function pointer and an empty std::function were not.
template <class F>
bool Present(const F& f) {
  using D = std::remove_cvref_t<F>;
  if constexpr (std::is_null_pointer_v<D>)
    return false;
  else if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>)
    return f != nullptr;
  else if constexpr (IsStdFunction<D>::value)
    return static_cast<bool>(f);
  else
    return true;
}
template <class F>
inline constexpr bool KnownAbsent = std::is_null_pointer_v<std::remove_cvref_t<F>>;

template <class F, class... Args>
void CallIfPresent(F& f, Args&&... args) {
  if constexpr (!KnownAbsent<F>)
    if (Present(f)) std::invoke(f, std::forward<Args>(args)...);
}
// A required key or value function; an absent one fails with NullReferenceException when an item
// first needs it.
template <class F, class Item>
decltype(auto) InvokeKey(F& f, const Item& item) {
  if (!Present(f)) throw Support::NullReferenceException();
  return std::invoke(f, item);
}

template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

// The maps hold no absent key (an empty pointer or optional): ArgumentNullException, as the
// platform's maps do.
template <class K>
K&& CheckedKey(K&& key) {
  if constexpr (IsNullable<std::remove_cvref_t<K>>::value)
    if (!key) throw Support::ArgumentNullException("key");
  return std::forward<K>(key);
}

template <class R>
using ItemOf = std::ranges::range_value_t<const R>;
// The key and value types of a sequence of pairs (dictionary entries included).
template <class R>
using PairKey = std::remove_const_t<typename ItemOf<R>::first_type>;
template <class R>
using PairValue = typename ItemOf<R>::second_type;
template <class F, class Item>
using KeyOf = std::decay_t<std::invoke_result_t<F&, const Item&>>;

// The payload type of an Option, or void for anything else.
template <class T>
struct OptionPayload {
  using type = void;
};
template <class T>
struct OptionPayload<Quillon::Services::Functional::Option<T>> {
  using type = T;
};
// C of the first collecting callback that is not known to be absent.
template <class M, class AN, class BN, class Data, class A, class B>
auto CollectedOf() {
  if constexpr (!KnownAbsent<M>)
    return std::type_identity<
        typename OptionPayload<std::decay_t<std::invoke_result_t<M&, const Data&, const A&, const B&>>>::type>{};
  else if constexpr (!KnownAbsent<AN>)
    return std::type_identity<
        typename OptionPayload<std::decay_t<std::invoke_result_t<AN&, const Data&, const A&>>>::type>{};
  else if constexpr (!KnownAbsent<BN>)
    return std::type_identity<
        typename OptionPayload<std::decay_t<std::invoke_result_t<BN&, const Data&, const B&>>>::type>{};
  else
    return std::type_identity<void>{};
}

template <class T>
struct IsEngineObject : std::false_type {};
template <class U>
requires std::derived_from<U, Engine::Object>
struct IsEngineObject<Engine::Handle<U>> : std::true_type {
};

// The value as the context object of a log line when it is an engine object, else none.
template <class T>
Engine::Handle<Engine::Object> ContextOf(const T& value) {
  if constexpr (IsEngineObject<T>::value)
    return value;
  else
    return {};
}

// Logs the duplicate-key error of the safe dictionary builders.
void LogDuplicateKey(const std::string& key, const std::string& existing, const std::string& added,
                     const Engine::Handle<Engine::Object>& context);

template <class R, class KeyF, class ValueF, class K, class V>
Support::Dictionary<K, V> ToDictionarySafe(const R& items, KeyF& key, ValueF& value, bool allowDuplicates,
                                           bool withContext) {
  Support::Dictionary<K, V> map;
  for (const auto& item : items) {
    K k = InvokeKey(key, item);
    V v = InvokeKey(value, item);
    CheckedKey(k);
    if (!allowDuplicates) {
      if (const V* existing = map.Lookup(k)) {
        Engine::Handle<Engine::Object> context;
        if (withContext) {
          context = ContextOf(k);
          if (!context) context = ContextOf(v);
        }
        LogDuplicateKey(Support::Text(k), Support::Text(*existing), Support::Text(v), context);
        continue;
      }
    }
    map.set_Item(std::move(k), std::move(v));
  }
  return map;
}

// The sources of ConcatBefore, and one traversal of them: toAdd, then enumerable.
template <class Enumerable, class ToAdd>
struct ConcatSources {
  Enumerable enumerable;
  ToAdd toAdd;
};
template <class Sources, class A>
struct ConcatCursor {
  std::shared_ptr<Sources> sources;
  std::optional<std::ranges::iterator_t<decltype(Sources::toAdd)>> inToAdd;
  std::optional<std::ranges::iterator_t<decltype(Sources::enumerable)>> inEnumerable;

  std::optional<A> operator()() {
    if (!inEnumerable) {
      if (!inToAdd) inToAdd = std::ranges::begin(sources->toAdd);
      if (*inToAdd != std::ranges::end(sources->toAdd)) return Take(*inToAdd);
      inToAdd.reset();
      inEnumerable = std::ranges::begin(sources->enumerable);
    }
    if (*inEnumerable == std::ranges::end(sources->enumerable)) return std::nullopt;
    return Take(*inEnumerable);
  }
  template <class It>
  static std::optional<A> Take(It& it) {
    std::optional<A> item(*it);
    ++it;
    return item;
  }
};

// Grows a box from nothing: the first usable box replaces the empty start, later ones are held.
class BoundsAccumulator {
 public:
  void Add(const Quillon::Services::Functional::Option<Engine::Bounds>& bounds);
  Quillon::Services::Functional::Option<Engine::Bounds> Result() const;

 private:
  Engine::Bounds running_;
};
}  // namespace detail

// The first item; None for an empty sequence. Reads one item at most, so it ends on an endless
// sequence; an absent first item gives Some of it.
template <std::ranges::input_range R, class A = detail::ItemOf<R>>
Quillon::Services::Functional::Option<A> HeadOption(const R& enumerable) {
  auto it = std::ranges::begin(enumerable);
  if (it == std::ranges::end(enumerable)) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<A>::Some(*it);
}

// The item of a sequence of exactly one; None for none or more. Reads at most two items.
template <std::ranges::input_range R, class A = detail::ItemOf<R>>
Quillon::Services::Functional::Option<A> OnlyOneOption(const R& enumerable) {
  auto it = std::ranges::begin(enumerable);
  auto end = std::ranges::end(enumerable);
  if (it == end) return Quillon::Services::Functional::None::_;
  A first = *it;
  if (++it != end) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<A>::Some(std::move(first));
}

// A lazy sequence of every item of toAdd, then every item of enumerable; each traversal reads both
// afresh. Reads nothing when called. A source given as an lvalue is referred to and must outlive the
// result; one given as an rvalue is moved into it.
template <std::ranges::viewable_range R1, std::ranges::viewable_range R2, class A = std::ranges::range_value_t<R1>>
requires std::same_as<A, std::ranges::range_value_t<R2>> Support::Seq<A> ConcatBefore(R1&& enumerable, R2&& toAdd) {
  using Sources = detail::ConcatSources<std::views::all_t<R1>, std::views::all_t<R2>>;
  auto sources = std::make_shared<Sources>(
      Sources{std::views::all(std::forward<R1>(enumerable)), std::views::all(std::forward<R2>(toAdd))});
  return Support::Seq<A>([sources] {
    return typename Support::Seq<A>::Cursor(detail::ConcatCursor<Sources, A>{sources, {}, {}});
  });
}

// Dictionaries

// A later pair with an equal key overwrites the earlier one.
template <std::ranges::input_range R, class K = detail::PairKey<R>, class V = detail::PairValue<R>>
Support::Dictionary<K, V> ToDictionary(const R& items) {
  Support::Dictionary<K, V> map;
  for (const auto& [key, value] : items) map.set_Item(detail::CheckedKey(key), value);
  return map;
}

// The map of ToDictionary, handed out read-only.
template <std::ranges::input_range R, class K = detail::PairKey<R>, class V = detail::PairValue<R>>
std::shared_ptr<const Support::Dictionary<K, V>> ToReadOnlyDictionary(const R& items) {
  return std::make_shared<const Support::Dictionary<K, V>>(ToDictionary(items));
}

// key(item) and value(item) for every item, in order. A repeated key keeps the first value and logs
// "Duplicate key `k` in ToDictionarySafe, already: `first` new: `repeated`. Ignoring." as an error,
// with k (else the value) as its context when it is an engine object; with allowDuplicates a later
// item overwrites silently.
template <std::ranges::input_range R, class KeyF, class ValueF, class A = detail::ItemOf<R>,
          class K = detail::KeyOf<KeyF, A>, class V = detail::KeyOf<ValueF, A>>
Support::Dictionary<K, V> ToDictionarySafe(const R& items, KeyF&& key, ValueF&& value, bool allowDuplicates = false) {
  return detail::ToDictionarySafe<R, KeyF, ValueF, K, V>(items, key, value, allowDuplicates, true);
}

// As ToDictionarySafe (with the same log text, but no context object), made immutable.
template <std::ranges::input_range R, class KeyF, class ValueF, class A = detail::ItemOf<R>,
          class K = detail::KeyOf<KeyF, A>, class V = detail::KeyOf<ValueF, A>>
std::shared_ptr<const Support::Dictionary<K, V>> ToImmutableDictionarySafe(const R& items, KeyF&& key, ValueF&& value,
                                                                           bool allowDuplicates = false) {
  return std::make_shared<const Support::Dictionary<K, V>>(
      detail::ToDictionarySafe<R, KeyF, ValueF, K, V>(items, key, value, allowDuplicates, false));
}

// "[k1=v1, k2=v2]" with the given separator; "[]" for no pairs.
template <std::ranges::input_range R>
std::string ToStringKV(const R& items, std::string_view separator = ", ") {
  auto texts = items | std::views::transform([](const auto& pair) {
                 return Support::Text(pair.first) + "=" + Support::Text(pair.second);
               });
  return Quillon::Services::Collections::Extensions::MkStr(texts, separator, "[", "]");
}

// Every entry of dict, then every entry of other, so other's value wins for a key in both. Throws
// NullReferenceException for an absent dictionary.
template <class K, class V>
std::shared_ptr<const Support::Dictionary<K, V>> UnionWith(
    const std::shared_ptr<const Support::Dictionary<K, V>>& dict,
    const std::shared_ptr<const Support::Dictionary<K, V>>& other) {
  Support::NotNull(dict);
  Support::NotNull(other);
  auto map = std::make_shared<Support::Dictionary<K, V>>();
  for (const auto& [key, value] : *dict) map->set_Item(key, value);
  for (const auto& [key, value] : *other) map->set_Item(key, value);
  return map;
}

// Addition: the immutable stack, a shared vector whose back is the top.
template <class T>
using ImmutableStack = std::shared_ptr<const std::vector<T>>;

// A new stack with item on top; at maxSize items or more, exactly one bottom item is dropped first.
// Linear in the size: for short histories. Throws NullReferenceException for an absent stack.
template <class T>
ImmutableStack<T> PushWithLimit(const ImmutableStack<T>& stack, T item, int32_t maxSize) {
  const std::vector<T>& items = *Support::NotNull(stack);
  bool atLimit = static_cast<int64_t>(items.size()) >= static_cast<int64_t>(maxSize);
  auto from = items.begin() + (atLimit && !items.empty() ? 1 : 0);
  std::vector<T> pushed;
  pushed.reserve(static_cast<std::size_t>(items.end() - from) + 1);
  pushed.insert(pushed.end(), from, items.end());
  pushed.push_back(std::move(item));
  return std::make_shared<const std::vector<T>>(std::move(pushed));
}

// Keyed matching

// Joins two sequences on a key, with callbacks onMatched(data, indexA, a, indexB, b),
// onANotMatched(data, indexA, a) and onBNotMatched(data, indexB, b); indices count every item of
// their own sequence from 0. The calls come in three runs:
//  1. reading firstList: an item whose key an earlier item had goes to onANotMatched at once;
//  2. reading secondList: an item meets the first remaining firstList item of its key (onMatched, which
//     uses that item up), or goes to onBNotMatched;
//  3. the firstList items left, in firstList order, go to onANotMatched.
// Each key function runs once per item, in order. The scratch map comes from a pool and goes back
// cleared, also when a callback throws; a match started from a callback borrows its own map.
template <std::ranges::input_range RA, std::ranges::input_range RB, class Data, class KeyA, class KeyB,
          class OnMatched = std::nullptr_t, class OnANotMatched = std::nullptr_t, class OnBNotMatched = std::nullptr_t,
          class A = detail::ItemOf<RA>, class Key = detail::KeyOf<KeyA, A>>
void MatchWithIndex(const RA& firstList, const RB& secondList, const Data& data, KeyA&& extractKeyA, KeyB&& extractKeyB,
                    OnMatched&& onMatched = nullptr, OnANotMatched&& onANotMatched = nullptr,
                    OnBNotMatched&& onBNotMatched = nullptr) {
  using Stored = std::pair<A, int32_t>;
  typename Quillon::Services::Collections::DictionaryPool<Key, Stored>::Borrowed scratch;
  auto& map = *scratch;
  int32_t indexA = 0;
  for (const auto& a : firstList) {
    if (!map.TryAdd(detail::CheckedKey(detail::InvokeKey(extractKeyA, a)), Stored(a, indexA)))
      detail::CallIfPresent(onANotMatched, data, indexA, a);
    ++indexA;
  }
  int32_t indexB = 0;
  Stored found;
  for (const auto& b : secondList) {
    if (map.Remove(detail::CheckedKey(Key(detail::InvokeKey(extractKeyB, b))), found))
      detail::CallIfPresent(onMatched, data, found.second, std::as_const(found.first), indexB, b);
    else
      detail::CallIfPresent(onBNotMatched, data, indexB, b);
    ++indexB;
  }
  if constexpr (!detail::KnownAbsent<OnANotMatched>) {
    if (!detail::Present(onANotMatched)) return;
    for (const auto& entry : std::as_const(map))
      std::invoke(onANotMatched, data, entry.second.second, entry.second.first);
  }
}

namespace detail {
// The non-index forms pass their data and callbacks as one pack to fixed adapters: no closure per call.
template <class Data, class M, class AN, class BN>
struct MatchPack {
  const Data& data;
  M& onMatched;
  AN& onANotMatched;
  BN& onBNotMatched;
};
template <class Pack>
inline constexpr auto matchedAdapter =
    [](const Pack& p, int32_t, const auto& a, int32_t, const auto& b) { CallIfPresent(p.onMatched, p.data, a, b); };
template <class Pack>
inline constexpr auto aNotMatchedAdapter =
    [](const Pack& p, int32_t, const auto& a) { CallIfPresent(p.onANotMatched, p.data, a); };
template <class Pack>
inline constexpr auto bNotMatchedAdapter =
    [](const Pack& p, int32_t, const auto& b) { CallIfPresent(p.onBNotMatched, p.data, b); };
// The adapter, or nullptr when the packed callback is known to be absent.
template <class F, class Adapter>
constexpr auto AdapterFor(const Adapter& adapter) {
  if constexpr (KnownAbsent<F>)
    return nullptr;
  else
    return adapter;
}

template <class Data, class M, class AN, class BN, class C>
struct CollectPack {
  const Data& data;
  M& onMatched;
  AN& onANotMatched;
  BN& onBNotMatched;
  std::vector<C>& listToPopulate;
};
template <class C, class O>
void AppendSome(std::vector<C>& list, const O& collected) {
  if (collected.isSome()) list.push_back(collected.unsafeGet());
}
// An adapter runs only for a callback that is present, and appends what it returns when Some.
template <class Pack>
inline constexpr auto collectMatchedAdapter = [](const Pack& p, const auto& a, const auto& b) {
  if (Present(p.onMatched)) AppendSome(p.listToPopulate, std::invoke(p.onMatched, p.data, a, b));
};
template <class Pack>
inline constexpr auto collectANotMatchedAdapter = [](const Pack& p, const auto& a) {
  if (Present(p.onANotMatched)) AppendSome(p.listToPopulate, std::invoke(p.onANotMatched, p.data, a));
};
template <class Pack>
inline constexpr auto collectBNotMatchedAdapter = [](const Pack& p, const auto& b) {
  if (Present(p.onBNotMatched)) AppendSome(p.listToPopulate, std::invoke(p.onBNotMatched, p.data, b));
};
}  // namespace detail

// MatchWithIndex without the indices: onMatched(data, a, b), onANotMatched(data, a),
// onBNotMatched(data, b), in the same order.
template <std::ranges::input_range RA, std::ranges::input_range RB, class Data, class KeyA, class KeyB,
          class OnMatched = std::nullptr_t, class OnANotMatched = std::nullptr_t, class OnBNotMatched = std::nullptr_t>
void MatchWith(const RA& firstList, const RB& secondList, const Data& data, KeyA&& extractKeyA, KeyB&& extractKeyB,
               OnMatched&& onMatched = nullptr, OnANotMatched&& onANotMatched = nullptr,
               OnBNotMatched&& onBNotMatched = nullptr) {
  using Pack = detail::MatchPack<Data, std::remove_reference_t<OnMatched>, std::remove_reference_t<OnANotMatched>,
                                 std::remove_reference_t<OnBNotMatched>>;
  Pack pack{data, onMatched, onANotMatched, onBNotMatched};
  MatchWithIndex(firstList, secondList, pack, extractKeyA, extractKeyB,
                 detail::AdapterFor<OnMatched>(detail::matchedAdapter<Pack>),
                 detail::AdapterFor<OnANotMatched>(detail::aNotMatchedAdapter<Pack>),
                 detail::AdapterFor<OnBNotMatched>(detail::bNotMatchedAdapter<Pack>));
}

// MatchWith whose callbacks return an Option of C: each Some is appended to listToPopulate, in callback
// order, after what the list already holds (it is not cleared). What was appended stays when a callback
// throws.
template <std::ranges::input_range RA, std::ranges::input_range RB, class Data, class KeyA, class KeyB, class C,
          class OnMatched = std::nullptr_t, class OnANotMatched = std::nullptr_t, class OnBNotMatched = std::nullptr_t>
void MatchWithAndCollectNoAlloc(const RA& firstList, const RB& secondList, const Data& data, KeyA&& extractKeyA,
                                KeyB&& extractKeyB, std::vector<C>& listToPopulate, OnMatched&& onMatched = nullptr,
                                OnANotMatched&& onANotMatched = nullptr, OnBNotMatched&& onBNotMatched = nullptr) {
  using Pack = detail::CollectPack<Data, std::remove_reference_t<OnMatched>, std::remove_reference_t<OnANotMatched>,
                                   std::remove_reference_t<OnBNotMatched>, C>;
  Pack pack{data, onMatched, onANotMatched, onBNotMatched, listToPopulate};
  MatchWith(firstList, secondList, pack, extractKeyA, extractKeyB,
            detail::AdapterFor<OnMatched>(detail::collectMatchedAdapter<Pack>),
            detail::AdapterFor<OnANotMatched>(detail::collectANotMatchedAdapter<Pack>),
            detail::AdapterFor<OnBNotMatched>(detail::collectBNotMatchedAdapter<Pack>));
}

// MatchWithAndCollectNoAlloc into a new list. C comes from the first callback given, or is named
// when none is: MatchWithAndCollect<int>(...).
template <class C = void, std::ranges::input_range RA, std::ranges::input_range RB, class Data, class KeyA, class KeyB,
          class OnMatched = std::nullptr_t, class OnANotMatched = std::nullptr_t, class OnBNotMatched = std::nullptr_t,
          class A = detail::ItemOf<RA>, class B = detail::ItemOf<RB>,
          class Collected = std::conditional_t<
              std::is_void_v<C>,
              typename decltype(detail::CollectedOf<OnMatched, OnANotMatched, OnBNotMatched, Data, A, B>())::type, C>>
requires(!std::is_void_v<Collected>) std::vector<Collected> MatchWithAndCollect(
    const RA& firstList, const RB& secondList, const Data& data, KeyA&& extractKeyA, KeyB&& extractKeyB,
    OnMatched&& onMatched = nullptr, OnANotMatched&& onANotMatched = nullptr, OnBNotMatched&& onBNotMatched = nullptr) {
  std::vector<Collected> list;
  MatchWithAndCollectNoAlloc(firstList, secondList, data, extractKeyA, extractKeyB, list, onMatched, onANotMatched,
                             onBNotMatched);
  return list;
}

// Renderer bounds

// The world-space box of a renderer that draws something: None when it is disabled, a mesh renderer
// without a mesh filter, shared mesh or vertices, exactly a particle-system or line renderer, or when
// its box is all but empty (squared size below 0.0001). Calling through an absent renderer throws.
Quillon::Services::Functional::Option<Engine::Bounds> GetBoundsAdvanced(const Engine::Handle<Engine::Renderer>& r);

// The box around the usable boxes (GetBoundsAdvanced) of the renderers, in order; the origin is never
// part of it unless a box holds it. None when no renderer gives a box of non-zero size.
template <std::ranges::input_range R>
Quillon::Services::Functional::Option<Engine::Bounds> CombinedBounds(const R& enumerable) {
  detail::BoundsAccumulator running;
  for (const auto& renderer : enumerable) running.Add(GetBoundsAdvanced(renderer));
  return running.Result();
}

}  // namespace Exts::EnumerableExts
