/*
 * Advances the scaled, unscaled, fixed and real clocks in whole nanoseconds. BeginFrame moves all
 * but the fixed clock, which then catches up as BeginFixedStep is called until it returns false.
 */
#include "engine/core/Clocks.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

int64_t Clocks::ToNanoseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negatives and NaN
  double ns = std::nearbyint(seconds * 1e9);
  constexpr double limit = 9.2e18;
  // Saturates just below the int64_t maximum; infinity ends here too, where a plain cast would be
  // undefined.
  return ns >= limit ? static_cast<int64_t>(limit) : static_cast<int64_t>(ns);
}

int64_t Clocks::ToNanoseconds(float seconds) {
  char digits[32];
  // Prints the shortest decimal that reads back as the same float. Widening 0.1f directly would
  // give 100,000,001 ns.
  auto printed = std::to_chars(digits, digits + sizeof digits, seconds);
  double decimal = 0;
  std::from_chars(digits, printed.ptr, decimal);
  return ToNanoseconds(decimal);
}

void Clocks::BeginFrame(float dt) {
  ++frameCount_;
  int64_t dtNs = ToNanoseconds(dt);
  // With the default maximum and a time scale of 0.5, a dt of 0.5 s adds 333,333,340 ns unscaled,
  // 166,666,670 ns scaled and 500,000,000 ns real.
  unscaledDeltaNs_ = std::min(dtNs, maximumDeltaNs_);
  unscaledNs_ += unscaledDeltaNs_;
  scaledDeltaNs_ = static_cast<int64_t>(std::nearbyint(static_cast<double>(unscaledDeltaNs_) * timeScale_));
  scaledNs_ += scaledDeltaNs_;
  realNs_ += dtNs;
}

void Clocks::AdvanceReal(float seconds) { realNs_ += ToNanoseconds(seconds); }

bool Clocks::BeginFixedStep() {
  // The zero test also guards the division below. At scale 0.5 a 20 ms step counts as 40 ms
  // unscaled.
  if (timeScale_ == 0 || fixedNs_ + fixedDeltaNs_ > scaledNs_) return false;
  fixedNs_ += fixedDeltaNs_;
  // The unscaled length of one fixed step at the current scale.
  fixedUnscaledNs_ += ToNanoseconds(ToSecondsDouble(fixedDeltaNs_) / static_cast<double>(timeScale_));
  inFixedStep_ = true;
  return true;
}

bool Clocks::SetTimeScale(float scale) {
  if (!(scale >= 0) || std::isinf(scale)) return false;
  timeScale_ = scale;
  return true;
}

bool Clocks::SetFixedDeltaTime(float seconds) {
  // Below 0.1 ms a frame would run an unbounded number of fixed steps.
  if (!(seconds >= 0.0001f) || std::isinf(seconds)) return false;
  fixedDeltaTime_ = seconds;
  fixedDeltaNs_ = ToNanoseconds(seconds);
  return true;
}

bool Clocks::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0) || std::isinf(seconds)) return false;
  maximumDeltaTime_ = seconds;
  maximumDeltaNs_ = ToNanoseconds(seconds);
  return true;
}

}  // namespace Engine
