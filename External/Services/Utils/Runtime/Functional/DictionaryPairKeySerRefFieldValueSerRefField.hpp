#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPair.hpp"

namespace Quillon::Services::Collections {

// A stored pair whose key is stored by reference and whose value is stored by reference.
template <class K, class V>
class DictionaryPairKeySerRefFieldValueSerRefField final : public detail::StoredDictionaryPair<K, V, true, true> {
 public:
  using detail::StoredDictionaryPair<K, V, true, true>::StoredDictionaryPair;
};

}  // namespace Quillon::Services::Collections
