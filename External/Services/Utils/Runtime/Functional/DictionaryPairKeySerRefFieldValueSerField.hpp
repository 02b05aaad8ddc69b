#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPair.hpp"

namespace Quillon::Services::Collections {

// A stored pair whose key is stored by reference and whose value is stored inline.
template <class K, class V>
class DictionaryPairKeySerRefFieldValueSerField final : public detail::StoredDictionaryPair<K, V, true, false> {
 public:
  using detail::StoredDictionaryPair<K, V, true, false>::StoredDictionaryPair;
};

}  // namespace Quillon::Services::Collections
