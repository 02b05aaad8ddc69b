#pragma once
#include <cstdint>

namespace Engine {

// The World's clocks, kept as 64-bit nanosecond counts so that sums are exact and frames never drift,
// and shown as float seconds.
class Clocks {
 public:
  static int64_t ToNanoseconds(double seconds);
  // A float is taken as the decimal it prints as, so 0.1f is 100,000,000 ns and the waits and delays
  // the system writes as 0.1 end when time() reads 0.1.
  static int64_t ToNanoseconds(float seconds);
  static float ToSeconds(int64_t nanoseconds) { return static_cast<float>(ToSecondsDouble(nanoseconds)); }
  static double ToSecondsDouble(int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; }

  // Frame begin: frameCount + 1; unscaled by min(dt, maximumDeltaTime), scaled by that times the time
  // scale (whole nanoseconds), real by the full dt.
  void BeginFrame(float dt);
  // Between frames: time that passes outside the frame loop (a paused app).
  void AdvanceReal(float seconds);
  // Starts the next fixed step if it fits into the scaled clock: fixed + step <= scaled.
  bool BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }
  bool inFixedStep() const { return inFixedStep_; }

  int32_t frameCount() const { return frameCount_; }
  int64_t scaledNs() const { return scaledNs_; }
  int64_t scaledDeltaNs() const { return scaledDeltaNs_; }
  int64_t unscaledNs() const { return unscaledNs_; }
  int64_t unscaledDeltaNs() const { return unscaledDeltaNs_; }
  int64_t fixedNs() const { return fixedNs_; }
  int64_t fixedUnscaledNs() const { return fixedUnscaledNs_; }
  int64_t fixedDeltaNs() const { return fixedDeltaNs_; }
  int64_t realNs() const { return realNs_; }

  float timeScale() const { return timeScale_; }
  // Each setter returns false (and changes nothing) for a value out of its range.
  bool SetTimeScale(float scale);
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  bool SetFixedDeltaTime(float seconds);
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  bool SetMaximumDeltaTime(float seconds);
  int32_t targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int32_t rate) { targetFrameRate_ = rate; }

 private:
  int32_t frameCount_ = 0;
  int64_t unscaledNs_ = 0, unscaledDeltaNs_ = 0;
  int64_t scaledNs_ = 0, scaledDeltaNs_ = 0;
  int64_t fixedNs_ = 0, fixedUnscaledNs_ = 0;
  int64_t realNs_ = 0;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  int64_t fixedDeltaNs_ = 20'000'000;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int64_t maximumDeltaNs_ = ToNanoseconds(1.0f / 3.0f);
  int32_t targetFrameRate_ = -1;
  bool inFixedStep_ = false;
};

}  // namespace Engine
