#pragma once
#include "support/IDisposable.hpp"

namespace Fablet::core::reactive {

// A handle that ends one subscription, once. Disposing it is unsubscribing it.
class ISubscription : public virtual Support::IDisposable {
 public:
  virtual bool isSubscribed() const = 0;
  // True when this call ended the subscription; false when it had already ended.
  virtual bool Unsubscribe() = 0;
};

}  // namespace Fablet::core::reactive
