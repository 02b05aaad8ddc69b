#pragma once
#include "engine/async/Task.hpp"

// The store's in-app review as the rate-and-review service asks for it.
class IPlatformRate {
 public:
  virtual ~IPlatformRate() = default;
  // One review attempt; the store decides whether its dialog shows, and the caller never learns it.
  // Started without waiting; failures are logged by the implementation.
  virtual Engine::Task<void> TryReview() = 0;
};
