#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/ComparedKey.hpp"
#include "External/Services/Utils/Runtime/Functional/NullKey.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Dictionary.hpp"
#include "support/Seq.hpp"

namespace Quillon::Services::Collections {

// Pairs of a first key K1 and a second key K2 that carry a value V, searchable from either side: two
// hash maps, one per direction, kept as mirrors of each other. Seen from outside, a read-only
// dictionary from K1 to the pair (key2, value). `Get` answers the pair the other way round:
// (value, other key).
template <class K1, class K2, class V>
class DoubleDictionaryWithValue {
  using Key1 = ComparedKey<K1>;
  using Key2 = ComparedKey<K2>;
  using Map1 = Support::Dictionary<Key1, std::pair<K2, V>>;
  template <class T>
  using Option = Functional::Option<T>;

 public:
  using Comparer1 = typename Key1::Comparer;
  using Comparer2 = typename Key2::Comparer;
  using iterator = ProjectedIterator<typename Map1::const_iterator, EntryOf>;

  // An empty comparer means the default equality of its type.
  explicit DoubleDictionaryWithValue(Comparer1 comp1 = {}, Comparer2 comp2 = {})
      : comp1_(Key1::Resolve(std::move(comp1))), comp2_(Key2::Resolve(std::move(comp2))) {}

  int32_t count() const { return dict1.Count(); }
  void Clear() {
    dict1.Clear();
    dict2.Clear();
  }
  // Pairs the two keys with the value. A key that had another partner loses it first, so that each
  // key has at most one partner and the two directions stay mirrors.
  void Add(K1 key1, K2 key2, V value) {
    detail::ThrowIfNullKey(key1);
    detail::ThrowIfNullKey(key2);
    Remove(key1);
    Remove2(key2);
    dict1.set_Item(First(key1), std::pair<K2, V>(key2, value));
    dict2.set_Item(Second(key2), std::pair<K1, V>(std::move(key1), std::move(value)));
  }

  void Remove(const K1& key1) {
    detail::ThrowIfNullKey(key1);
    std::pair<K2, V> entry{};
    if (dict1.Remove(First(key1), entry)) dict2.Remove(Second(entry.first));
  }
  void Remove(const K2& key2)
    requires(!std::same_as<K1, K2>)
  {
    Remove2(key2);
  }
  bool Contains(const K1& key1) const { return ContainsKey(key1); }
  bool Contains(const K2& key2) const
    requires(!std::same_as<K1, K2>)
  {
    return Contains2(key2);
  }
  // The value and the partner; false and both defaults when absent.
  bool TryGetValue(const K1& key1, V& value, K2& key2) const {
    detail::ThrowIfNullKey(key1);
    std::pair<K2, V> entry{};
    bool found = dict1.TryGetValue(First(key1), entry);
    key2 = std::move(entry.first);
    value = std::move(entry.second);
    return found;
  }
  bool TryGetValue(const K2& key2, V& value, K1& key1) const
    requires(!std::same_as<K1, K2>)
  {
    return TryGetValue2(key2, value, key1);
  }
  // Some of (value, key2) when the key is present.
  Option<std::pair<V, K2>> Get(const K1& key1) const {
    V value{};
    K2 key2{};
    if (!TryGetValue(key1, value, key2)) return Functional::None::_;
    return Option<std::pair<V, K2>>::Some({std::move(value), std::move(key2)});
  }
  Option<std::pair<V, K1>> Get(const K2& key2) const
    requires(!std::same_as<K1, K2>)
  {
    return Get2(key2);
  }

  // Added: the second-key side by name, needed when K1 and K2 are the same type.
  void Remove2(const K2& key2) {
    detail::ThrowIfNullKey(key2);
    std::pair<K1, V> entry{};
    if (dict2.Remove(Second(key2), entry)) dict1.Remove(First(entry.first));
  }
  bool Contains2(const K2& key2) const {
    detail::ThrowIfNullKey(key2);
    return dict2.ContainsKey(Second(key2));
  }
  bool TryGetValue2(const K2& key2, V& value, K1& key1) const {
    detail::ThrowIfNullKey(key2);
    std::pair<K1, V> entry{};
    bool found = dict2.TryGetValue(Second(key2), entry);
    key1 = std::move(entry.first);
    value = std::move(entry.second);
    return found;
  }
  Option<std::pair<V, K1>> Get2(const K2& key2) const {
    V value{};
    K1 key1{};
    if (!TryGetValue2(key2, value, key1)) return Functional::None::_;
    return Option<std::pair<V, K1>>::Some({std::move(value), std::move(key1)});
  }

  // The read-only dictionary from K1 to (key2, value), answered by the forward map in its order.
  int32_t Count() const { return count(); }
  bool ContainsKey(const K1& key1) const {
    detail::ThrowIfNullKey(key1);
    return dict1.ContainsKey(First(key1));
  }
  bool TryGetValue(const K1& key1, std::pair<K2, V>& entry) const {
    detail::ThrowIfNullKey(key1);
    return dict1.TryGetValue(First(key1), entry);
  }
  // KeyNotFoundException for an absent key.
  const std::pair<K2, V>& operator[](const K1& key1) const {
    detail::ThrowIfNullKey(key1);
    return dict1[First(key1)];
  }
  iterator begin() const { return iterator(dict1.begin()); }
  iterator end() const { return iterator(dict1.end()); }
  // Views of this dictionary: traverse them while it lives.
  Support::Seq<K1> Keys() const {
    return View<K1>([](const auto& entry) -> const K1& { return entry.first; });
  }
  Support::Seq<std::pair<K2, V>> Values() const {
    return View<std::pair<K2, V>>([](const auto& entry) -> const std::pair<K2, V>& { return entry.second; });
  }

 private:
  Key1 First(K1 key) const { return Key1(std::move(key), *comp1_); }
  Key2 Second(K2 key) const { return Key2(std::move(key), *comp2_); }

  template <class T, class F>
  Support::Seq<T> View(F part) const {
    return Support::Seq<T>::Project(this, part);
  }

  Comparer1 comp1_;
  Comparer2 comp2_;
  Map1 dict1;
  Support::Dictionary<Key2, std::pair<K1, V>> dict2;
};

}  // namespace Quillon::Services::Collections
