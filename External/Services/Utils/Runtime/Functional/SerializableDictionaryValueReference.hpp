#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPairKeySerFieldValueSerRefField.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Collections {

// A serializable dictionary that stores its keys inline and values by reference (with their runtime type).
template <class K, class V>
class SerializableDictionaryValueReference
    : public SerializableDictionaryBase<K, V, DictionaryPairKeySerFieldValueSerRefField<K, V>> {
  using Base = SerializableDictionaryBase<K, V, DictionaryPairKeySerFieldValueSerRefField<K, V>>;

 public:
  SerializableDictionaryValueReference() = default;
  explicit SerializableDictionaryValueReference(const Support::Dictionary<K, V>& dictionary) : Base(dictionary) {}
};

}  // namespace Quillon::Services::Collections
