/*
 * Fixes the pair type of the dictionary base and adds only construction; storage, lookup and
 * editing come from the base.
 */
#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPairKeySerFieldValueSerField.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Collections {

// A serializable dictionary that stores its keys and values inline.
template <class K, class V>
class SerializableDictionary : public SerializableDictionaryBase<K, V, DictionaryPairKeySerFieldValueSerField<K, V>> {
  using Base = SerializableDictionaryBase<K, V, DictionaryPairKeySerFieldValueSerField<K, V>>;

 public:
  SerializableDictionary() = default;
  // Copies each entry into a stored pair; the lookup is built from those pairs at first use, not
  // here.
  explicit SerializableDictionary(const Support::Dictionary<K, V>& dictionary) : Base(dictionary) {}
};

}  // namespace Quillon::Services::Collections
