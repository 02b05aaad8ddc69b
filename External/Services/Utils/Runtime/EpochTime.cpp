#include "External/Services/Utils/Runtime/EpochTime.hpp"

#include <chrono>

#include "engine/core/WallClock.hpp"
#include "support/Math.hpp"

int32_t EpochTime::GetTime() {
  // The wall clock counts from the Unix epoch in UTC.
  std::chrono::duration<double> sinceEpoch = Engine::WallClock::utcNow().time_since_epoch();
  return Support::Math::TruncToInt32(sinceEpoch.count());
}
