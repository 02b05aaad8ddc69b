#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/NullKey.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryList.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "support/Dictionary.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/IsAbsent.hpp"
#include "support/Seq.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Collections {

template <class K = void, class V = void, class Pair = void>
class SerializableDictionaryBase;

// The untyped base: drops the cached lookup without knowing the type arguments.
template <>
class SerializableDictionaryBase<void, void, void> {
 public:
  virtual ~SerializableDictionaryBase() = default;
  virtual void ResetCache() = 0;

 protected:
  SerializableDictionaryBase() = default;
  SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
};

namespace detail {
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Engine::Handle<T>> : std::true_type {};

// The engine object that a duplicate-key error points at: the key, else the kept value.
template <class K, class V>
Engine::Handle<Engine::Object> DuplicateContext(const K& key, const V& kept) {
  if constexpr (IsHandle<K>::value) {
    if (key) return key;
  }
  if constexpr (IsHandle<V>::value) return kept;
  return {};
}
// Logs "Duplicate key `{0}` in ToDictionarySafe, already: `{1}` new: `{2}`. Ignoring."
void ReportDuplicateKey(const std::string& key, const std::string& kept, const std::string& skipped,
                        const Engine::Handle<Engine::Object>& context);
}  // namespace detail

// A dictionary entered in the engine's inspector and stored as the list "_pairs" of Pair objects, in
// entry order (repeated keys and absent keys included). The lookup is built from the list when first
// needed: pairs whose key is absent (Option::A of it is None) are left out, and of pairs with equal
// keys the first wins (each later one is logged as a duplicate). Changes made through these operations
// go into the list and drop the lookup; a change made to the list from outside (the engine loading
// into an existing object) shows after ResetCache.
template <class K, class V, class Pair>
class SerializableDictionaryBase : public SerializableDictionaryBase<> {
 public:
  using KeyValuePair = std::pair<K, V>;
  using Lookup = Support::Dictionary<K, V>;

  void ResetCache() override { _cache.reset(); }

  int32_t count() const { return static_cast<int32_t>(_pairs.size()); }
  const std::vector<Pair>& pairsInSerializedOrder() const { return _pairs; }
  // Views of this dictionary's stored pairs: traverse them while it lives.
  Support::Seq<K> keysInSerializedOrder() const {
    return InSerializedOrder<K>([](const Pair& pair) -> const K& { return pair.key(); });
  }
  Support::Seq<V> valuesInSerializedOrder() const {
    return InSerializedOrder<V>([](const Pair& pair) -> const V& { return pair.value(); });
  }
  const Lookup& dictionary() const { return *CurrentLookup(); }

  // Through the lookup.
  bool ContainsKey(const K& key) const {
    detail::ThrowIfNullKey(key);
    return dictionary().ContainsKey(key);
  }
  bool TryGetValue(const K& key, V& value) const {
    detail::ThrowIfNullKey(key);
    return dictionary().TryGetValue(key, value);
  }
  // The lookup's keys and values as they are now.
  Support::Seq<K> Keys() const {
    return OverLookup<K>([](const typename Lookup::value_type& entry) -> const K& { return entry.first; });
  }
  Support::Seq<V> Values() const {
    return OverLookup<V>([](const typename Lookup::value_type& entry) -> const V& { return entry.second; });
  }
  // Whether the lookup holds this key with this value.
  bool Contains(const KeyValuePair& item) const {
    V value{};
    return TryGetValue(item.first, value) && Support::Equal(value, item.second);
  }
  void CopyTo(std::vector<KeyValuePair>& array, int32_t arrayIndex) const {
    const Lookup& lookup = dictionary();
    if (arrayIndex < 0 || arrayIndex > static_cast<int64_t>(array.size()))
      throw Support::ArgumentOutOfRangeException("index", "Non-negative number required.");
    if (static_cast<int64_t>(array.size()) - arrayIndex < lookup.Count())
      throw Support::ArgumentException(
          "Destination array is not long enough to copy all the items in the collection. Check array index and "
          "length.");
    for (const auto& [key, value] : lookup) array[static_cast<size_t>(arrayIndex++)] = KeyValuePair(key, value);
  }
  auto begin() const { return dictionary().begin(); }
  auto end() const { return dictionary().end(); }

  // Through the stored pairs.
  // The value of the first stored pair with this key; KeyNotFoundException (the key's text) otherwise.
  const V& operator[](const K& key) const {
    auto found = Find(key);
    if (found == _pairs.end()) throw Support::KeyNotFoundException(Support::Text(key));
    return found->value();
  }
  // Replace the value of the first stored pair with this key, or append a pair: never a failure.
  void set_Item(K key, V value) { ReplaceOrAppend(std::move(key), std::move(value)); }
  void Add(K key, V value) { ReplaceOrAppend(std::move(key), std::move(value)); }
  void Add(const KeyValuePair& item) { ReplaceOrAppend(item.first, item.second); }
  // Removes the first stored pair with this key (the item's value is not compared).
  bool Remove(const K& key) {
    auto found = Find(key);
    if (found == _pairs.end()) return false;
    _pairs.erase(found);
    ResetCache();
    return true;
  }
  bool Remove(const KeyValuePair& item) { return Remove(item.first); }
  void Clear() {
    _pairs.clear();
    ResetCache();
  }
  int32_t Count() const { return count(); }
  bool IsReadOnly() const { return false; }

  // The stored pairs as the platform's untyped list (each element a std::any of a Pair): positional
  // Insert, IndexOf, RemoveAt and the rest. Its changes drop the lookup; use it while this lives.
  SerializableDictionaryList<Pair> AsList() {
    return SerializableDictionaryList<Pair>(_pairs, this, [this] { ResetCache(); });
  }

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& v) {
    v("_pairs", self._pairs);
  }

 protected:
  SerializableDictionaryBase() = default;
  // One pair per entry, in the source's order.
  explicit SerializableDictionaryBase(const Lookup& dictionary) {
    for (const auto& [key, value] : dictionary) _pairs.push_back(CreatePair(key, value));
  }
  static Pair CreatePair(K key, V value) { return Pair(std::move(key), std::move(value)); }

 private:
  typename std::vector<Pair>::const_iterator Find(const K& key) const {
    return std::find_if(_pairs.begin(), _pairs.end(),
                        [&](const Pair& pair) { return Support::Equal(pair.key(), key); });
  }
  void ReplaceOrAppend(K key, V value) {
    auto found =
        std::find_if(_pairs.begin(), _pairs.end(), [&](const Pair& pair) { return Support::Equal(pair.key(), key); });
    if (found == _pairs.end())
      _pairs.push_back(CreatePair(std::move(key), std::move(value)));
    else
      *found = CreatePair(found->key(), std::move(value));
    ResetCache();
  }

  const std::shared_ptr<const Lookup>& CurrentLookup() const {
    if (!_cache) _cache = BuildLookup();
    return _cache;
  }
  std::shared_ptr<const Lookup> BuildLookup() const {
    auto lookup = std::make_shared<Lookup>();
    for (const Pair& pair : _pairs) {
      if (Support::IsAbsent(pair.key())) continue;
      if (const V* kept = lookup->Lookup(pair.key()))
        detail::ReportDuplicateKey(Support::Text(pair.key()), Support::Text(*kept), Support::Text(pair.value()),
                                   detail::DuplicateContext(pair.key(), *kept));
      else
        lookup->Add(pair.key(), pair.value());
    }
    return lookup;
  }

  template <class T, class F>
  Support::Seq<T> InSerializedOrder(F part) const {
    using Cursor = typename Support::Seq<T>::Cursor;
    return Support::Seq<T>([this, part] {
      return Cursor([this, part, i = size_t{0}]() mutable -> std::optional<T> {
        if (i >= _pairs.size()) return std::nullopt;
        return part(_pairs[i++]);
      });
    });
  }
  template <class T, class F>
  Support::Seq<T> OverLookup(F part) const {
    return Support::Seq<T>::Project(CurrentLookup(), part);
  }

  std::vector<Pair> _pairs;
  mutable std::shared_ptr<const Lookup> _cache;  // not stored
};

}  // namespace Quillon::Services::Collections
