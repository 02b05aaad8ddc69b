#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Support::Math {

// Half to even, as the platform's Math.Round; relies on the default rounding mode, which nothing changes.
inline double Round(double x) { return std::nearbyint(x); }
inline float Round(float x) { return std::nearbyint(x); }
inline double RoundAwayFromZero(double x) { return std::round(x); }
inline float RoundAwayFromZero(float x) { return std::round(x); }

// Truncating conversions that saturate: NaN gives 0, out-of-range values the nearest limit.
template <class Int, class Float>
Int TruncTo(Float x) {
  if (std::isnan(x)) return 0;
  constexpr auto lowest = static_cast<long double>(std::numeric_limits<Int>::lowest());
  constexpr auto highest = static_cast<long double>(std::numeric_limits<Int>::max());
  long double t = std::trunc(static_cast<long double>(x));
  if (t <= lowest) return std::numeric_limits<Int>::lowest();
  if (t >= highest) return std::numeric_limits<Int>::max();
  return static_cast<Int>(t);
}
inline int32_t TruncToInt32(double x) { return TruncTo<int32_t>(x); }
inline int64_t TruncToInt64(double x) { return TruncTo<int64_t>(x); }
inline uint32_t TruncToUInt32(double x) { return TruncTo<uint32_t>(x); }

}  // namespace Support::Math
