#pragma once
#include <memory>

#include "support/Delegate.hpp"
#include "support/IDisposable.hpp"

namespace Quillon::Services::Functional {

// A plain event source: no trackers, no deferral, no failure isolation; disposing the returned handle
// ends the subscription.
template <class A>
class IRxObservable {
 public:
  virtual ~IRxObservable() = default;
  virtual std::shared_ptr<Support::IDisposable> Subscribe(Support::Delegate<void(const A&)> action) = 0;
};

}  // namespace Quillon::Services::Functional
