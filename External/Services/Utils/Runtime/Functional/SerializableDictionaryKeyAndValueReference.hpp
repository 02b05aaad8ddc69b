#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPairKeySerRefFieldValueSerRefField.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Collections {

// A serializable dictionary that stores its keys and values by reference (with their runtime type).
template <class K, class V>
class SerializableDictionaryKeyAndValueReference
    : public SerializableDictionaryBase<K, V, DictionaryPairKeySerRefFieldValueSerRefField<K, V>> {
  using Base = SerializableDictionaryBase<K, V, DictionaryPairKeySerRefFieldValueSerRefField<K, V>>;

 public:
  SerializableDictionaryKeyAndValueReference() = default;
  explicit SerializableDictionaryKeyAndValueReference(const Support::Dictionary<K, V>& dictionary) : Base(dictionary) {}
};

}  // namespace Quillon::Services::Collections
