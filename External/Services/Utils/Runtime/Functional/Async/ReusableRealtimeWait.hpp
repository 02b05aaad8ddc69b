#pragma once
#include "External/Services/Utils/Runtime/Functional/Async/ReusableWaitInstruction.hpp"

namespace Fablet::core::concurrent {

// Waits `time` seconds of real time since start-up.
class ReusableRealtimeWait final : public ReusableWaitInstruction {
 public:
  explicit ReusableRealtimeWait(float time) : time(time) {}

 protected:
  void Init() override;
  bool keepWaiting() const override;

 private:
  float time;
  float finishTime = 0.0f;
};

}  // namespace Fablet::core::concurrent
