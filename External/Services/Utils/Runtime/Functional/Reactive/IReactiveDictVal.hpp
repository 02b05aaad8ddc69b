#pragma once
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "support/Seq.hpp"

namespace Fablet::core::reactive {

// The read side of a reactive dictionary: every key can be followed on its own, and every value that
// enters or leaves is reported as a (key, value) pair.
template <class K, class V>
class IReactiveDictVal {
 public:
  virtual ~IReactiveDictVal() = default;
  virtual std::shared_ptr<IRxObservable2<std::pair<K, V>>> onAdded() const = 0;
  virtual std::shared_ptr<IRxObservable2<std::pair<K, V>>> onRemoved() const = 0;
  // The key's value, None while absent; asking creates the key's slot, so the result follows the key
  // for ever.
  virtual std::shared_ptr<IRxVal<Quillon::Services::Functional::Option<V>>> Get(const K& key) = 0;
  // The keys holding a value, read when enumerated.
  virtual Support::Seq<std::pair<K, V>> values() const = 0;
  // Also true for a key only asked for or removed: it keeps its slot.
  virtual bool ContainsKey(const K& key) const = 0;
};

}  // namespace Fablet::core::reactive
