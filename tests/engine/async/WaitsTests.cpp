/*
 * Steps an engine loop frame by frame and checks in which frame and phase Async waits resume. A
 * wait is usually handed to Testing::Mark, which logs the frame and phase where it came back, and
 * the test compares that log after stepping. Frames advance the clocks by 0.02 s, so the expected
 * frame follows from the duration: 0.1 s takes five frames. The moment of starting matters too, so
 * waits begin both between frames and inside an Update hook.
 */
#include "engine/async/Waits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Async::Clock;
using Async::Phase;
using Testing::Resume;

// Runs a callable once, from its first Update hook (phase 4).
class OnFirstUpdate : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "OnFirstUpdate";
  std::function<void()> action;
  void Update() override {
    // The action is taken out before it runs, so later frames find null and do nothing. Callers
    // left in the world by earlier cases therefore do not start their wait again.
    if (auto run = std::exchange(action, nullptr)) run();
  }
};

class Waits : public Testing::AsyncTest {
 protected:
  // Starts the wait from the Update hook of frame 1 (phase 4) and logs where it resumes.
  void StartInUpdateHook(std::function<Task<void>()> wait) {
    // Captures the wait factory by copy, as this function returns before the hook runs in the next
    // stepped frame.
    GameObject::Create("Caller")->AddComponent<OnFirstUpdate>()->action = [this, wait] {
      Testing::Mark(wait(), &log).Forget();
    };
  }
  std::vector<Resume> log;
};

TEST_F(Waits, EachWaitResumesInItsFrameAndPhase) {
  struct Case {
    const char* name;
    std::function<Task<void>()> wait;
    Resume expected;
  };
  // Nothing of frame 1 has run when these start, so even its earliest phases are still ahead. The
  // entries hold factories, not tasks, so a wait begins only when the loop reaches its case.
  const std::vector<Case> fromBetweenFrames = {
      {"Yield", [] { return Async::Yield(); }, {1, "Update"}},
      {"Yield TimeUpdate", [] { return Async::Yield(Phase::TimeUpdate); }, {1, "TimeUpdate"}},
      {"Yield Initialization", [] { return Async::Yield(Phase::Initialization); }, {1, "Initialization"}},
      {"Yield FixedUpdate", [] { return Async::Yield(Phase::FixedUpdate); }, {1, "FixedUpdate"}},
      {"Yield EarlyUpdate", [] { return Async::Yield(Phase::EarlyUpdate); }, {1, "EarlyUpdate"}},
      {"Yield LateUpdate", [] { return Async::Yield(Phase::LateUpdate); }, {1, "LateUpdate"}},
      {"Yield PostLateUpdate", [] { return Async::Yield(Phase::PostLateUpdate); }, {1, "PostLateUpdate"}},
      {"NextFrame", [] { return Async::NextFrame(); }, {1, "Update"}},
      {"DelayFrames 0", [] { return Async::DelayFrames(0, Phase::LateUpdate); }, {1, "LateUpdate"}},
      {"DelayFrames 3", [] { return Async::DelayFrames(3); }, {3, "Update"}},
      {"Delay 0", [] { return Async::Delay(0.0f); }, {1, "Update"}},
      {"Delay 0.1 scaled", [] { return Async::Delay(0.1f); }, {5, "Update"}},
      {"Delay 0.1 unscaled", [] { return Async::Delay(0.1f, Clock::Unscaled); }, {5, "Update"}},
      {"Delay 0.1 real time", [] { return Async::Delay(0.1f, Clock::Realtime, Phase::PostLateUpdate); },
       {5, "PostLateUpdate"}},
      // Fixed steps end at 0.02, 0.04, 0.06: the fixed clock passes 0.05 in the third.
      {"Delay 0.05 fixed", [] { return Async::Delay(0.05f, Clock::Scaled, Phase::FixedUpdate); },
       {3, "FixedUpdate"}},
  };
  for (const Case& c : fromBetweenFrames) {
    log.clear();
    // Frames add up across cases, so expectations are relative to this start. DelayFrames 3 is the
    // tenth case: 54 frames have passed, and it must resume in frame 57.
    int32_t start = Time::frameCount();
    Testing::Mark(c.wait(), &log).Forget();
    EXPECT_TRUE(log.empty()) << c.name << " completed inside its call";
    StepFrames(6);
    ASSERT_EQ(log.size(), 1u) << c.name;
    EXPECT_EQ(log[0], (Resume{start + c.expected.frame, c.expected.phase})) << c.name;
  }
}

TEST_F(Waits, StartedInTheUpdateHookOfFrameOne) {
  struct Case {
    const char* name;
    std::function<Task<void>()> wait;
    Resume expected;
  };
  // Delays count from the hook's frame. One more frame gives 0.02 s, enough for the 0.02 case,
  // while 0.03 has to wait for the second, at 0.04 s.
  const std::vector<Case> cases = {
      // Phase 6 of the same frame is still to come.
      {"Yield", [] { return Async::Yield(); }, {1, "Update"}},
      {"Yield LateUpdate", [] { return Async::Yield(Phase::LateUpdate); }, {1, "LateUpdate"}},
      // Phases already past in frame 1 come next in frame 2.
      {"Yield EarlyUpdate", [] { return Async::Yield(Phase::EarlyUpdate); }, {2, "EarlyUpdate"}},
      {"NextFrame", [] { return Async::NextFrame(); }, {2, "Update"}},
      {"DelayFrames 2", [] { return Async::DelayFrames(2); }, {3, "Update"}},
      // Never in the frame it began, even for 0 s.
      {"Delay 0", [] { return Async::Delay(0.0f); }, {2, "Update"}},
      {"Delay 0.02", [] { return Async::Delay(0.02f); }, {2, "Update"}},
      {"Delay 0.03", [] { return Async::Delay(0.03f); }, {3, "Update"}},
  };
  for (const Case& c : cases) {
    log.clear();
    // The hook runs in the next stepped frame, which the table calls frame 1. In the third case 8
    // frames have passed, so the hook runs in frame 9 and table frame 2 means 9 - 1 + 2 = 10.
    int32_t hookFrame = Time::frameCount() + 1;
    StartInUpdateHook(c.wait);
    StepFrames(4);
    ASSERT_EQ(log.size(), 1u) << c.name;
    EXPECT_EQ(log[0], (Resume{hookFrame - 1 + c.expected.frame, c.expected.phase})) << c.name;
  }
}

// The coroutine keeps just the pointer, so the vector must outlive its last push.
Task<void> TwoYields(std::vector<Resume>* log) {
  co_await Async::Yield();
  log->push_back({Time::frameCount(), "first"});
  co_await Async::Yield();  // scheduled while the update continuations run: next frame
  log->push_back({Time::frameCount(), "second"});
  co_await Async::Yield(Phase::LateUpdate);  // still to come in this frame
  log->push_back({Time::frameCount(), "late"});
}

TEST_F(Waits, AWaitScheduledWhileItsPhaseRunsWaitsForTheNextOccurrence) {
  TwoYields(&log).Forget();
  StepFrames(3);
  EXPECT_EQ(log, (std::vector<Resume>{{1, "first"}, {2, "second"}, {2, "late"}}));
}

// The unscaled delay ends in frame 5. The scaled one has gained nothing after 20 frames and still
// needs its full 0.1 s, which is five frames at scale 1 and so frame 25.
TEST_F(Waits, ScaledDelayStandsStillAtTimeScaleZero) {
  Time::set_timeScale(0.0f);
  Testing::Mark(Async::Delay(0.1f), &log).Forget();
  Testing::Mark(Async::Delay(0.1f, Clock::Unscaled), &log).Forget();
  StepFrames(20);
  ASSERT_EQ(log, (std::vector<Resume>{{5, "Update"}}));  // the unscaled one
  Time::set_timeScale(1.0f);
  StepFrames(5);
  EXPECT_EQ(log.back(), (Resume{25, "Update"}));
}

TEST_F(Waits, RealTimeDelayCountsTimePassedBetweenFrames) {
  Testing::Mark(Async::Delay(1.0f, Clock::Realtime), &log).Forget();
  Testing::Mark(Async::Delay(1.0f, Clock::Unscaled), &log).Forget();
  // Moves the real clock on by a second without running a frame. The unscaled delay sees only the
  // one stepped frame and stays pending, which leaves a single entry.
  AdvanceRealTime(1.0f);
  Step();
  EXPECT_EQ(log, (std::vector<Resume>{{1, "Update"}}));
}

TEST_F(Waits, WaitUntilTestsFirstAtTheNextOccurrenceThenOncePerFrame) {
  int32_t tests = 0;
  // False in frames 1 and 2, true in frame 3. The count still being 3 after five frames shows that
  // the predicate is not called again once it has held.
  Testing::Mark(Async::WaitUntil([&] { return ++tests >= 3; }, Phase::LateUpdate), &log).Forget();
  EXPECT_EQ(tests, 0);  // not inside the call, even though a test would hold soon
  StepFrames(5);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(log, (std::vector<Resume>{{3, "LateUpdate"}}));

  bool busy = true;
  int32_t whileTests = 0;
  Testing::Mark(Async::WaitWhile([&] {
                  ++whileTests;
                  return busy;
                }),
                &log)
      .Forget();
  // Five frames have passed already, so the predicate is tested in frames 6 and 7 while busy and
  // in frame 8 after the flag is cleared.
  StepFrames(2);
  busy = false;
  Step();
  EXPECT_EQ(whileTests, 3);
  EXPECT_EQ(log.back(), (Resume{8, "Update"}));
}

TEST_F(Waits, AThrowingPredicateFaultsTheWait) {
  Task<void> wait = Async::WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); });
  Step();
  ASSERT_TRUE(wait.IsFaulted());
  EXPECT_THROW(wait.Result(), std::runtime_error);
}

TEST_F(Waits, ACancelledWaitEndsAtItsNextCheckNeverInsideCancel) {
  CancellationSource source;
  bool predicateRan = false;
  // Ten seconds cannot pass in two frames and the predicate stays false, so only the token can end
  // these waits.
  std::vector<Task<void>> waits = {
      Async::Delay(10.0f, Clock::Scaled, Phase::Update, source.Token()),
      Async::Delay(10.0f, Clock::Realtime, Phase::LateUpdate, source.Token()),
      Async::WaitUntil(
          [&] {
            predicateRan = true;
            return false;
          },
          Phase::PostLateUpdate, source.Token()),
  };
  for (const Task<void>& wait : waits) Testing::Mark(wait, &log).Forget();
  Step();
  // The first step has run the predicate. Clearing the flag now lets the later check show that a
  // cancelled wait ends without calling it again.
  predicateRan = false;
  source.Cancel();
  for (const Task<void>& wait : waits) EXPECT_FALSE(wait.IsCompleted());
  Step();
  EXPECT_EQ(log, (std::vector<Resume>{{2, "Update"}, {2, "LateUpdate"}, {2, "PostLateUpdate"}}));
  EXPECT_FALSE(predicateRan);
  for (const Task<void>& wait : waits) {
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_THROW(wait.Result(), OperationCanceledError);
  }
}

TEST_F(Waits, AWaitWithAnAlreadyCancelledTokenStillEndsAtItsCheck) {
  CancellationSource source;
  source.Cancel();
  // A delay of 0 s would be due at this same check, so the outcome also shows that cancellation
  // wins over elapsed time.
  Task<void> wait = Async::Delay(0.0f, Clock::Scaled, Phase::LateUpdate, source.Token());
  EXPECT_FALSE(wait.IsCompleted());
  Testing::Mark(wait, &log).Forget();
  Step();
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_EQ(log, (std::vector<Resume>{{1, "LateUpdate"}}));
}

TEST_F(Waits, InvalidArgumentsThrowAtTheCall) {
  EXPECT_THROW(Async::DelayFrames(-1), OutOfRangeError);
  EXPECT_THROW(Async::Delay(-0.5f), OutOfRangeError);
  // Ordered comparisons with NaN are false, so a check for values below zero would not catch it by
  // itself.
  EXPECT_THROW(Async::Delay(std::nanf("")), OutOfRangeError);
  EXPECT_THROW(Async::WaitUntil(nullptr), Support::ArgumentNullException);
}

}  // namespace
}  // namespace Engine
