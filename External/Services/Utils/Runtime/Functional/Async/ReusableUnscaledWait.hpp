/*
 * A reusable wait that holds one deadline beside its span, so an object can serve many waits in
 * turn but not two overlapping ones.
 */
#pragma once
#include "External/Services/Utils/Runtime/Functional/Async/ReusableWaitInstruction.hpp"

namespace Fablet::core::concurrent {

// Waits `time` seconds of unscaled time.
class ReusableUnscaledWait final : public ReusableWaitInstruction {
 public:
  explicit ReusableUnscaledWait(float time) : time(time) {}

 protected:
  void Init() override;
  bool keepWaiting() const override;

 private:
  float time;
  float waitTime = 0.0f;
};

}  // namespace Fablet::core::concurrent
