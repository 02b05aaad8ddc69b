#pragma once
#include <cstdint>

namespace Quillon::Services::Utils {

// The retry policy of every server request: retries after the first attempt, and the wait before each.
struct ServerRequestConstant {
  static constexpr int32_t DefaultTries = 4;
  static constexpr int32_t defaultRetryWait = 3;  // seconds of scaled time
};

}  // namespace Quillon::Services::Utils
