#pragma once
#include <memory>

#include "support/IDisposable.hpp"

namespace Fablet::core::reactive {

// The owner that every subscribing operation hands its subscription to.
class ITracker {
 public:
  virtual ~ITracker() = default;
  // Keeps the disposable until the tracker is disposed, then disposes it.
  virtual void Track(std::shared_ptr<Support::IDisposable> disposable) = 0;
  // Forgets the disposable without disposing it. a may be a pointer that does not own it: the tracker
  // compares it with its items and keeps no copy.
  virtual void Untrack(const std::shared_ptr<Support::IDisposable>& a) = 0;
};

}  // namespace Fablet::core::reactive
