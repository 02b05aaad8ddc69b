#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IReactiveDictVal.hpp"

namespace Fablet::core::reactive {

// A reactive dictionary that can be written.
template <class K, class V>
class IReactiveDictRef : public virtual IReactiveDictVal<K, V> {
 public:
  virtual void Set(K key, V value) = 0;
  virtual void Remove(const K& key) = 0;
};

}  // namespace Fablet::core::reactive
