#pragma once
#include <utility>

namespace Quillon::Services::Collections {

// One stored entry of a serializable dictionary, read through its key and value.
template <class K, class V>
class DictionaryPair {
 public:
  virtual ~DictionaryPair() = default;
  virtual const K& key() const = 0;
  virtual const V& value() const = 0;

 protected:
  DictionaryPair() = default;
  DictionaryPair(const DictionaryPair&) = default;
  DictionaryPair& operator=(const DictionaryPair&) = default;
};

namespace detail {

// The four storable pair classes differ only in how their two fields are stored: inline as the
// declared type, or by reference with the runtime type of the object (FieldVisitor::ByRef).
template <class K, class V, bool KeyByReference, bool ValueByReference>
class StoredDictionaryPair : public DictionaryPair<K, V> {
 public:
  StoredDictionaryPair() = default;
  StoredDictionaryPair(K key, V value) : _key(std::move(key)), _value(std::move(value)) {}

  const K& key() const override { return _key; }
  const V& value() const override { return _value; }

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& v) {
    if constexpr (KeyByReference)
      v.ByRef("_key", self._key);
    else
      v("_key", self._key);
    if constexpr (ValueByReference)
      v.ByRef("_value", self._value);
    else
      v("_value", self._value);
  }

 private:
  K _key{};
  V _value{};
};

}  // namespace detail
}  // namespace Quillon::Services::Collections
