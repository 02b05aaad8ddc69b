#pragma once
#include "External/Services/Utils/Runtime/ScratchPool.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Collections {

// Addition: the pool of scratch hash maps (insertion-ordered Support::Dictionary).
template <class K, class V>
using DictionaryPool = ScratchPool<Support::Dictionary<K, V>>;

}  // namespace Quillon::Services::Collections
