#pragma once
#include "External/Services/Utils/Runtime/Functional/DictionaryPair.hpp"

namespace Quillon::Services::Collections {

// A stored pair whose key is stored inline and whose value is stored inline.
template <class K, class V>
class DictionaryPairKeySerFieldValueSerField final : public detail::StoredDictionaryPair<K, V, false, false> {
 public:
  using detail::StoredDictionaryPair<K, V, false, false>::StoredDictionaryPair;
};

}  // namespace Quillon::Services::Collections
