#pragma once
#include <functional>
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVersioned.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IVal.hpp"

namespace Fablet::core::reactive {

// A reactive value: readable at any time, and an event stream of its changes.
//
// The contract every implementation keeps: ObservableSubscribeOps::Subscribe calls the subscriber at
// once with the current value and then once per change; SubscribeWithoutEmit only per change. A
// change is an inequality by the value's comparer; an equal value is not stored, not delivered and
// does not move the version. Two reads that see the same version see the same value.
template <class A>
class IRxVal : public virtual IRxObservable2<A>, public virtual IRxVersioned, public virtual IVal<A> {
 public:
  virtual std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<ITracker>& tracker,
                                                              std::function<void(const A&)> onEvent) = 0;
  virtual std::string ToString() const = 0;
  // The value of the version the latest read saw, without a new pull: right after version(), the
  // value of that version, so that a caller checking versions pulls a derived value once, not twice.
  // A value that does not pull gives value().
  virtual A valueOfLastRead() const { return this->value(); }
};

}  // namespace Fablet::core::reactive
