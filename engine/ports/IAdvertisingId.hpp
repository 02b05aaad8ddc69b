#pragma once
#include <string>

#include "engine/async/Task.hpp"

namespace Engine::Ports {

// The device's advertising id. The id is never shown in the clear in logs.
struct AdvertisingIdResult {
  std::string id;               // empty when there is none
  bool trackingLimited = true;  // the user limited ad tracking
  std::string error;            // empty on success
};

// The advertising-id client: the answer completes at a later frame begin.
class IAdvertisingId {
 public:
  virtual ~IAdvertisingId() = default;
  virtual Task<AdvertisingIdResult> RequestAdvertisingId() = 0;
};

}  // namespace Engine::Ports
