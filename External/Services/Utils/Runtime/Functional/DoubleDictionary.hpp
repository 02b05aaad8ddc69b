#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/ComparedKey.hpp"
#include "External/Services/Utils/Runtime/Functional/NullKey.hpp"
#include "support/Dictionary.hpp"
#include "support/Seq.hpp"

namespace Quillon::Services::Collections {

// Pairs of a first key K1 and a second key K2, searchable from either side: two hash maps, one per
// direction, kept as mirrors of each other. Seen from outside, a read-only dictionary from K1 to K2.
template <class K1, class K2>
class DoubleDictionary {
  using Key1 = ComparedKey<K1>;
  using Key2 = ComparedKey<K2>;
  using Map1 = Support::Dictionary<Key1, K2>;

 public:
  using Comparer1 = typename Key1::Comparer;
  using Comparer2 = typename Key2::Comparer;
  using iterator = ProjectedIterator<typename Map1::const_iterator, EntryOf>;

  // An empty comparer means the default equality of its type.
  explicit DoubleDictionary(Comparer1 comp1 = {}, Comparer2 comp2 = {})
      : comp1_(Key1::Resolve(std::move(comp1))), comp2_(Key2::Resolve(std::move(comp2))) {}

  int32_t count() const { return dict1.Count(); }
  void Clear() {
    dict1.Clear();
    dict2.Clear();
  }
  // Pairs the two keys. A key that had another partner loses it first, so that each key has at most
  // one partner and the two directions stay mirrors.
  void Add(K1 key1, K2 key2) {
    detail::ThrowIfNullKey(key1);
    detail::ThrowIfNullKey(key2);
    Remove(key1);
    Remove2(key2);
    dict1.set_Item(First(key1), key2);
    dict2.set_Item(Second(key2), std::move(key1));
  }

  void Remove(const K1& key1) {
    detail::ThrowIfNullKey(key1);
    K2 key2{};
    if (dict1.Remove(First(key1), key2)) dict2.Remove(Second(key2));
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
  // The partner; false and K2{} when absent.
  bool TryGetValue(const K1& key1, K2& key2) const {
    detail::ThrowIfNullKey(key1);
    return dict1.TryGetValue(First(key1), key2);
  }
  bool TryGetValue(const K2& key2, K1& key1) const
    requires(!std::same_as<K1, K2>)
  {
    return TryGetValue2(key2, key1);
  }

  // Added: the second-key side by name, needed when K1 and K2 are the same type.
  void Remove2(const K2& key2) {
    detail::ThrowIfNullKey(key2);
    K1 key1{};
    if (dict2.Remove(Second(key2), key1)) dict1.Remove(First(key1));
  }
  bool Contains2(const K2& key2) const {
    detail::ThrowIfNullKey(key2);
    return dict2.ContainsKey(Second(key2));
  }
  bool TryGetValue2(const K2& key2, K1& key1) const {
    detail::ThrowIfNullKey(key2);
    return dict2.TryGetValue(Second(key2), key1);
  }

  // The read-only dictionary from K1 to K2, answered by the forward map in its order.
  int32_t Count() const { return count(); }
  bool ContainsKey(const K1& key1) const {
    detail::ThrowIfNullKey(key1);
    return dict1.ContainsKey(First(key1));
  }
  // KeyNotFoundException for an absent key.
  const K2& operator[](const K1& key1) const {
    detail::ThrowIfNullKey(key1);
    return dict1[First(key1)];
  }
  iterator begin() const { return iterator(dict1.begin()); }
  iterator end() const { return iterator(dict1.end()); }
  // Views of this dictionary: traverse them while it lives.
  Support::Seq<K1> Keys() const {
    return View<K1>([](const auto& entry) -> const K1& { return entry.first; });
  }
  Support::Seq<K2> Values() const {
    return View<K2>([](const auto& entry) -> const K2& { return entry.second; });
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
  Support::Dictionary<Key2, K1> dict2;
};

}  // namespace Quillon::Services::Collections
