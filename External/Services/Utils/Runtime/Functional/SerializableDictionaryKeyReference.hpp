#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPairKeySerRefFieldValueSerField.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Collections {

// A serializable dictionary that stores its keys by reference (with their runtime type) and values inline.
template <class K, class V>
class SerializableDictionaryKeyReference
    : public SerializableDictionaryBase<K, V, DictionaryPairKeySerRefFieldValueSerField<K, V>> {
  using Base = SerializableDictionaryBase<K, V, DictionaryPairKeySerRefFieldValueSerField<K, V>>;

 public:
  SerializableDictionaryKeyReference() = default;
  explicit SerializableDictionaryKeyReference(const Support::Dictionary<K, V>& dictionary) : Base(dictionary) {}
};

}  // namespace Quillon::Services::Collections
