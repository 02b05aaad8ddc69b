#include "engine/async/Waits.hpp"

#include <cmath>
#include <memory>
#include <memory_resource>
#include <utility>

#include "engine/async/TaskRuntime.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/Errors.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine::Async {
namespace {

// Wait blocks come from a pool: a frame's waits reuse the blocks of the last one instead of the heap.
// Under the address sanitizer every block is its own allocation, so that a use after free is seen.
std::pmr::memory_resource* WaitMemory() {
#if defined(__SANITIZE_ADDRESS__)
  return std::pmr::new_delete_resource();
#else
  // Never destroyed: a task state may be released after static destruction has begun.
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return pool;
#endif
}

// A pending task completed by a poll of the phase once the test holds. A requested cancellation ends
// the wait at its check; a throwing test faults it. The task state, the token and the test share one
// block, which the schedule keeps alive while the poll is due.
template <class Test>
class PhaseWaitJob {
 public:
  PhaseWaitJob(CancellationToken token, Test test) : token_(std::move(token)), test_(std::move(test)) {}

  detail::TaskState<void> state;

  bool Poll() {
    if (token_.IsCancellationRequested()) {
      state.TryComplete(TaskStatus::Canceled);
      return true;
    }
    try {
      if (!test_()) return false;
    } catch (...) {
      state.TryComplete(TaskStatus::Faulted, Support::ExceptionRef::Current());
      return true;
    }
    state.TrySucceed();
    return true;
  }

 private:
  CancellationToken token_;
  Test test_;
};

template <class Test>
Task<void> PhaseWait(Phase phase, CancellationToken token, Test test) {
  using Job = PhaseWaitJob<Test>;
  auto job = std::allocate_shared<Job>(std::pmr::polymorphic_allocator<Job>(WaitMemory()), std::move(token),
                                       std::move(test));
  Job* poller = job.get();
  std::shared_ptr<detail::TaskState<void>> state(job, &job->state);
  // The poll holds a plain pointer, which the function stores without allocating.
  detail::TaskRuntime::Current().Schedule(phase, [poller] { return poller->Poll(); }, std::move(job));
  return detail::TaskAccess::Make(std::move(state));
}

int64_t Now(const Clocks& clocks, Clock clock) {
  switch (clock) {
    case Clock::Scaled: return clocks.inFixedStep() ? clocks.fixedNs() : clocks.scaledNs();
    case Clock::Unscaled: return clocks.unscaledNs();
    case Clock::Realtime: return clocks.realNs();
  }
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(clock)));
}

}  // namespace

Task<void> Yield(Phase phase) { return DelayFrames(0, phase); }

Task<void> NextFrame(Phase phase) { return DelayFrames(1, phase); }

Task<void> DelayFrames(int32_t frames, Phase phase) {
  if (frames < 0) throw OutOfRangeError("frames", "The frame count must not be negative.");
  const Clocks& clocks = detail::TaskRuntime::Current().clocks();
  int32_t due = clocks.frameCount() + frames;
  return PhaseWait(phase, {}, [&clocks, due] { return clocks.frameCount() >= due; });
}

Task<void> Delay(float seconds, Clock clock, Phase phase, CancellationToken token) {
  if (!std::isfinite(seconds) || seconds < 0.0f)
    throw OutOfRangeError("seconds", "The delay must be a finite number of seconds, not negative.");
  const Clocks& clocks = detail::TaskRuntime::Current().clocks();
  int32_t startFrame = clocks.frameCount();
  int64_t dueNs = Now(clocks, clock) + Clocks::ToNanoseconds(seconds);
  return PhaseWait(phase, std::move(token), [&clocks, clock, startFrame, dueNs] {
    return clocks.frameCount() > startFrame && Now(clocks, clock) >= dueNs;
  });
}

Task<void> WaitUntil(std::function<bool()> predicate, Phase phase, CancellationToken token) {
  if (!predicate) throw Support::ArgumentNullException("predicate");
  return PhaseWait(phase, std::move(token), std::move(predicate));
}

Task<void> WaitWhile(std::function<bool()> predicate, Phase phase, CancellationToken token) {
  if (!predicate) throw Support::ArgumentNullException("predicate");
  return PhaseWait(phase, std::move(token), [predicate = std::move(predicate)] { return !predicate(); });
}

}  // namespace Engine::Async
