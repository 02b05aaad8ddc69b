#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IEnumerator.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

class Behaviour;
class Clocks;
class Lifecycle;
class YieldValue;

// Where a suspended routine waits.
enum class RoutineWait { NextFrame, ScaledTime, RealTime, FixedStep, EndOfFrame };
inline constexpr size_t kRoutineWaitCount = 5;

// One started routine: the host, the stack of enumerators (nested ones on top) and the wait.
struct RoutineRecord {
  Behaviour* host = nullptr;
  std::string methodName;
  std::vector<std::shared_ptr<IEnumerator>> stack;
  RoutineWait wait = RoutineWait::NextFrame;
  int32_t waitFrame = 0;  // the frame the wait began in
  int64_t dueNs = 0;
  bool ended = false;
};

// Runs the World's routines. Nested enumerators run inside the step that yields them and hand back
// to their parent within the same step when they end, so nesting costs no frame. Each routine resumes
// at most once per phase per frame, in start order.
class RoutineScheduler {
 public:
  // The lifecycle tells which hosts are pending destruction; it need not be built yet.
  RoutineScheduler(const Clocks& clocks, const Lifecycle& lifecycle) : clocks_(clocks), lifecycle_(lifecycle) {}

  // Takes the first step inside the call.
  RoutineHandle Start(Behaviour& host, std::shared_ptr<IEnumerator> routine, std::string_view methodName);
  void Stop(const RoutineHandle& routine, const Behaviour& host);
  void StopNamed(const Behaviour& host, std::string_view methodName);
  void StopAll(const Behaviour& host);
  // Ends every routine without running anything: the World is going away.
  void Clear();

  // Phase 5: routines whose next-frame, scaled or real-time wait is over.
  void RunRoutinePhase();
  // Phase 2, after each fixed step's physics.
  void RunFixedStepPoint();
  // Phase 9.
  void RunEndOfFramePoint();

 private:
  void Advance(RoutineRecord& record);
  // Pushes a yielded enumerator onto the stack; false for any other value.
  static bool Nest(RoutineRecord& record, const YieldValue& value);
  void Wait(RoutineRecord& record, const YieldValue& value);
  void WaitNextFrame(RoutineRecord& record);
  // Moves the record to another kind of wait, keeping the counts of waiting_.
  void SetWait(RoutineRecord& record, RoutineWait wait);
  bool Due(const RoutineRecord& record) const;
  template <class Ready>
  void Run(Ready ready);
  void End(RoutineRecord& record);
  void Purge();

  const Clocks& clocks_;
  const Lifecycle& lifecycle_;
  std::vector<std::shared_ptr<RoutineRecord>> records_;  // in start order
  std::array<int32_t, kRoutineWaitCount> waiting_{};  // routines not ended, by the kind of their wait
  size_t endedListed_ = 0;  // ended routines still in records_
  SpareVectors<std::shared_ptr<RoutineRecord>> snapshots_;
};

}  // namespace Engine
