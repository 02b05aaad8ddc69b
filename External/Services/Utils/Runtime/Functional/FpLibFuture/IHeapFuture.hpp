#pragma once
#include <functional>
#include <memory>
#include <source_location>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::concurrent {

template <class A>
class IHeapFutureImplBase;

// What an ASync future reads its value through. Sealed: IHeapFutureImplBase is its one
// implementation, so the future operators reach the listener list without a cast.
template <class A>
class IHeapFuture {
 public:
  virtual ~IHeapFuture() = default;

  // Some(value) once completed, None before.
  virtual Quillon::Services::Functional::Option<A> value() const = 0;
  virtual bool isCompleted() const = 0;
  // Runs `action` once with the value at completion, or at once when already completed. The handle
  // withdraws a callback that has not run yet.
  virtual std::shared_ptr<reactive::ISubscription> OnComplete(
      std::function<void(const A&)> action, data::CallerData caller = std::source_location::current()) = 0;

 private:
  IHeapFuture() = default;
  friend class IHeapFutureImplBase<A>;
};

}  // namespace Fablet::core::concurrent
