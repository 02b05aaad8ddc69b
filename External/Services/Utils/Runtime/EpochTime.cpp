#include "External/Services/Utils/Runtime/EpochTime.hpp"

#include <chrono>

#include "support/Math.hpp"

int32_t EpochTime::GetTime() {
  // The system clock counts from the Unix epoch in UTC.
  std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Support::Math::TruncToInt32(sinceEpoch.count());
}
