#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPair.hpp"

namespace Quillon::Services::Collections {

// A stored pair whose key is stored inline and whose value is stored by reference.
template <class K, class V>
class DictionaryPairKeySerFieldValueSerRefField final : public detail::StoredDictionaryPair<K, V, false, true> {
 public:
  using detail::StoredDictionaryPair<K, V, false, true>::StoredDictionaryPair;
};

}  // namespace Quillon::Services::Collections
