#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"

namespace Quillon::Services::Utils {

// A typed setting under a key in a store, and at the same time a reactive value: Get and Set go to
// the store every time; value and the subscriptions go through a mirror that only this object's own
// writes update.
template <class SourceT>
class IStoredValue : public virtual Fablet::core::reactive::IRxRef<SourceT> {
 public:
  // The stored value, else the default (an unparsable stored form is logged).
  virtual SourceT Get() const = 0;
  // Stores the value when it differs from Get(); updates the mirror if there is one.
  virtual void Set(SourceT value) = 0;
};

}  // namespace Quillon::Services::Utils
