#pragma once
#include "engine/ports/IAdvertisingId.hpp"

namespace Engine::Ports {

// No advertising id offline: an empty id with tracking limited, at the next frame.
class LocalAdvertisingId : public IAdvertisingId {
 public:
  Task<AdvertisingIdResult> RequestAdvertisingId() override;
};

}  // namespace Engine::Ports
