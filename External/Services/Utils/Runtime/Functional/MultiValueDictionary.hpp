#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "External/Services/Utils/Runtime/Functional/ComparedKey.hpp"
#include "External/Services/Utils/Runtime/Functional/NullKey.hpp"
#include "External/Services/Utils/Runtime/Functional/StackPool.hpp"
#include "engine/core/Application.hpp"
#include "support/Dictionary.hpp"
#include "support/Format.hpp"
#include "support/HashSet.hpp"
#include "support/Seq.hpp"

namespace Quillon::Services::Collections {

// An inverted index over a set of keys: the extractor tells which values a key has (it must give the
// same values for a key every time), and the index answers which keys have a value. A sequence of its
// keys, in hash-set order. The key set of a value is handed out as a live view.
template <class K, class V>
class MultiValueDictionary {
  using Key = ComparedKey<K>;
  using Value = ComparedKey<V>;
  using KeySet = Support::HashSet<Key>;
  using Keys = Support::Dictionary<Key, K>;  // each key with the stored key, which TryGetValue gives back

 public:
  using Extractor = std::function<void(const K&, std::vector<V>&)>;
  using KeyComparer = typename Key::Comparer;
  using ValueComparer = typename Value::Comparer;
  using iterator = ProjectedIterator<typename Keys::const_iterator, ValueOf>;

  // An empty comparer means the default equality of its type.
  explicit MultiValueDictionary(Extractor extractor, KeyComparer comp1 = {}, ValueComparer comp2 = {})
      : extractor(std::move(extractor)),
        comp1(Key::Resolve(std::move(comp1))),
        comp2_(Value::Resolve(std::move(comp2))) {}

  int32_t count() const { return keys.Count(); }

  // Adds the key (again, if it is there) and lists it under each of its values. A failing extractor
  // leaves the key added and the values listed before the failure.
  void Add(const K& key) {
    keys.set_Item(KeyOf(key), key);
    Extract(key, [&](const V& value) {
      Value entry = ValueKey(value);
      std::shared_ptr<KeySet>* set = values.Lookup(entry);
      if (!set) {
        values.Add(entry, std::make_shared<KeySet>());
        set = values.Lookup(entry);
      }
      (*set)->Add(KeyOf(key));
    });
  }
  // Removes the key and its listings; the extractor runs only when the key was there.
  void Remove(const K& key) {
    if (!keys.Remove(KeyOf(key))) return;
    Extract(key, [&](const V& value) {
      Value entry = ValueKey(value);
      std::shared_ptr<KeySet>* set = values.Lookup(entry);
      if (!set) return;
      (*set)->Remove(KeyOf(key));
      if ((*set)->Count() == 0) values.Remove(entry);
    });
  }
  void Remove(const V& value)
    requires(!std::same_as<K, V>)
  {
    RemoveValue(value);
  }
  bool Contains(const K& key) const { return keys.ContainsKey(KeyOf(key)); }
  bool Contains(const V& value) const
    requires(!std::same_as<K, V>)
  {
    return ContainsValue(value);
  }
  // The stored key equal to the given one.
  bool TryGetValue(const K& key, K& actualKey) const { return keys.TryGetValue(KeyOf(key), actualKey); }
  // The live key set of the value.
  bool TryGetValue(const V& value, Support::Seq<K>& actualKeys) const {
    std::shared_ptr<KeySet> set;
    bool found = values.TryGetValue(ValueKey(value), set);
    actualKeys = found ? View(std::move(set)) : Support::Seq<K>();
    return found;
  }
  // The live key set of the value, or an empty sequence.
  Support::Seq<K> AllFor(const V& value) const {
    Support::Seq<K> actualKeys;
    TryGetValue(value, actualKeys);
    return actualKeys;
  }
  void Clear() {
    keys.Clear();
    values.Clear();
  }
  iterator begin() const { return iterator(keys.begin()); }
  iterator end() const { return iterator(keys.end()); }

  // Added: the value side by name, needed when K and V are the same type.
  // Removes the value and every key listed under it; those keys leave the other values' listings too.
  void RemoveValue(const V& value) {
    std::shared_ptr<KeySet> removed;
    if (!values.Remove(ValueKey(value), removed)) return;
    for (const Key& key : *removed) keys.Remove(key);
    std::vector<Value> emptied;
    for (const auto& [other, set] : values) {
      for (const Key& key : *removed) set->Remove(key);
      if (set->Count() == 0) emptied.push_back(other);
    }
    for (const Value& other : emptied) values.Remove(other);
  }
  bool ContainsValue(const V& value) const { return values.ContainsKey(ValueKey(value)); }

  // One line "{value} -> {keys joined with ", "}" per value, joined with "\n", on the clipboard.
  void CopyToClipboard() const {
    std::string text;
    for (const auto& [value, set] : values) {
      if (!text.empty()) text += '\n';
      text += Support::Format("{0} -> {1}", value.key(), Extensions::MkStr(View(set).ToVector(), ", "));
    }
    Engine::Application::set_clipboardText(std::move(text));
  }

 private:
  Key KeyOf(const K& key) const { return Key(key, *comp1); }
  Value ValueKey(const V& value) const {
    detail::ThrowIfNullKey(value);
    return Value(value, *comp2_);
  }

  // Runs each on the key's values, with a scratch list borrowed from the shared pool.
  template <class F>
  void Extract(const K& key, F each) {
    typename StackPool<V>::Stack scratch;
    auto handle = StackPool<V>::Get(scratch);
    try {
      extractor(key, *scratch);
      for (const V& value : *scratch) each(value);
    } catch (...) {
      handle.Dispose();
      throw;
    }
    handle.Dispose();
  }

  static Support::Seq<K> View(std::shared_ptr<const KeySet> set) {
    using Cursor = typename Support::Seq<K>::Cursor;
    return Support::Seq<K>([set = std::move(set)] {
      return Cursor([set, it = set->begin()]() mutable -> std::optional<K> {
        if (it == set->end()) return std::nullopt;
        return (it++)->key();
      });
    });
  }

  Keys keys;
  Support::Dictionary<Value, std::shared_ptr<KeySet>> values;
  Extractor extractor;
  KeyComparer comp1;
  ValueComparer comp2_;
};

}  // namespace Quillon::Services::Collections
