#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class IRxObservable2;

// The non-generic interface of every event stream.
template <>
class IRxObservable2<void> {
 public:
  virtual ~IRxObservable2() = default;
  // The subscribers that take part in delivery.
  virtual int32_t subscriberCount() const = 0;
};

// An event stream of A. maybeSubscribeToSource sits here rather than on the non-generic interface:
// its type names A, and C++ has no untyped callable to give there.
template <class A>
class IRxObservable2 : public virtual IRxObservable2<> {
 public:
  // The upstream the stream reaches its events through; None for a stream without one.
  virtual Quillon::Services::Functional::Option<SubscribeToSource<A>> maybeSubscribeToSource() const = 0;
  // Adds onEvent as a subscriber, writes its handle to subscription and tracks it in tracker.
  // Callers use ObservableSubscribeOps::Subscribe instead.
  virtual void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>& tracker,
                                                   std::function<void(const A&)> onEvent,
                                                   std::shared_ptr<ISubscription>& subscription) = 0;
};

}  // namespace Fablet::core::reactive
