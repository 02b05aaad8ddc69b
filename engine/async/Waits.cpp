#include "engine/async/Waits.hpp"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/async/TaskRuntime.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/Errors.hpp"
#include "support/ExceptionRef.hpp"
#include "support/SmallBlocks.hpp"

namespace Engine::Async {
namespace {

using detail::PhaseWaiter;
using detail::TaskRuntime;

// Wait blocks come from the small-block pool, per thread and without locks: a frame's waits reuse the
// blocks of the last one instead of the heap. Under the address sanitizer every block is its own
// allocation, so that a use after free is seen.
#if defined(__SANITIZE_ADDRESS__)
template <class T>
using WaitAllocator = std::allocator<T>;
#else
template <class T>
using WaitAllocator = Support::SmallBlockAllocator<T>;
#endif

// A pending task completed by a poll of the phase once the test holds. A requested cancellation ends
// the wait at its check; a throwing test faults it. The task state, the token and the test share one
// block, which the runtime keeps alive while the wait is listed.
template <class Test>
class PhaseWaitJob final : public PhaseWaiter {
 public:
  PhaseWaitJob(const TaskRuntime& runtime, CancellationToken token, Test test)
      : state(runtime.link()), token_(std::move(token)), test_(std::move(test)) {}

  detail::TaskState<void> state;

  bool Run() override {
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

// A pending task completed at the first occurrence of the phase once the frame count reaches the due
// frame: the runtime compares the count itself, so the wait asks no test.
class FrameWaitJob final : public PhaseWaiter {
 public:
  FrameWaitJob(const TaskRuntime& runtime, int32_t dueFrame) : PhaseWaiter(dueFrame), state(runtime.link()) {}

  detail::TaskState<void> state;

  bool Run() override {
    state.TrySucceed();
    return true;
  }
};

// Lists a new job of the phase and gives its task.
template <class Job, class... Args>
Task<void> StartWait(TaskRuntime& runtime, Phase phase, Args&&... args) {
  auto job = std::allocate_shared<Job>(WaitAllocator<Job>(), runtime, std::forward<Args>(args)...);
  Job& listed = *job;
  std::shared_ptr<detail::TaskState<void>> state(job, &job->state);
  runtime.Schedule(phase, listed, std::move(job));
  return detail::TaskAccess::Make(std::move(state));
}

template <class Test>
Task<void> PhaseWait(Phase phase, CancellationToken token, Test test) {
  return StartWait<PhaseWaitJob<Test>>(TaskRuntime::Current(), phase, std::move(token), std::move(test));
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
  TaskRuntime& runtime = TaskRuntime::Current();
  return StartWait<FrameWaitJob>(runtime, phase, runtime.clocks().frameCount() + frames);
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
