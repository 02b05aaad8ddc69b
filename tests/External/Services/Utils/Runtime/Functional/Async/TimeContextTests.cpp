/*
 * Checks the clocks behind the time scales, the one-off and repeating waits built on them, and
 * intervals that turn a clock into progress from 0 to 1. A time context pairs a clock with a host
 * that runs its waits, and the schedules start from such a context and wait again after a run.
 * Most tests step the world in frames of 0.02 s and compare the frame numbers that actions log.
 * The interval tests use a context whose clock is a plain number they move themselves, so no
 * frames are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviourEmpty.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ComponentTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineInterval.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeContextExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScaleExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "support/TimeSpan.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Quillon::Services::Functional::Option;
using Support::TimeSpan;

class TimeContextTest : public Engine::Testing::WorldTest {
 protected:
  RoutineFinishedOrStopped Recording() {
    return [this](bool finished) { ends.push_back(finished); };
  }
  // Reads the frame number when the action runs, not when it is made, so an entry such as "real 5"
  // shows when the wait ended.
  std::function<void()> LogsFrame(std::string entry) {
    return [this, entry] { log.push_back(entry + " " + std::to_string(Engine::Time::frameCount())); };
  }

  std::vector<bool> ends;
  std::vector<std::string> log;
};

TEST_F(TimeContextTest, EachTimeScaleHasItsClockAndSharedContext) {
  // Compares pointers: a time scale maps to the one shared context and does not get a new one.
  EXPECT_EQ(EngineTimeContexts::playMode.get(), TimeScaleExts::AsContext(TimeScale::Scaled).get());
  EXPECT_EQ(EngineTimeContexts::playMode, EngineTimeContexts::default_);
  EXPECT_EQ(EngineTimeContexts::realTime.get(), TimeScaleExts::AsContext(TimeScale::Realtime).get());
  EXPECT_EQ(EngineTimeContexts::fixedTime.get(), TimeScaleExts::AsContext(TimeScale::FixedTime).get());
  EXPECT_EQ(EngineTimeContexts::unscaledTime.get(), TimeScaleExts::AsContext(TimeScale::UnscaledTime).get());

  // At half speed 4 frames of 0.02 s give 0.08 s unscaled and 0.04 s scaled.
  Engine::Time::set_timeScale(0.5f);
  StepFrames(4);  // scaled 0.04: two fixed steps
  // Moves the real-time clock alone, to 1.08 s. The unscaled clock counts frames and stays at 0.08
  // s.
  AdvanceRealTime(1);
  EXPECT_FLOAT_EQ(1.08f, TimeScaleExts::Now(TimeScale::Realtime));
  EXPECT_FLOAT_EQ(0.04f, TimeScaleExts::Now(TimeScale::Scaled));
  EXPECT_FLOAT_EQ(0.04f, TimeScaleExts::Now(TimeScale::FixedTime));
  EXPECT_FLOAT_EQ(0.08f, TimeScaleExts::Now(TimeScale::UnscaledTime));
  // The extra second is not part of the delta, which stays one frame long.
  EXPECT_FLOAT_EQ(0.02f, TimeScaleExts::Delta(TimeScale::Realtime));
  EXPECT_FLOAT_EQ(0.02f, TimeScaleExts::Delta(TimeScale::UnscaledTime));
  EXPECT_FLOAT_EQ(0.01f, TimeScaleExts::Delta(TimeScale::Scaled));
  // The fixed step keeps its length at half speed, while the scaled delta above halves to 0.01 s.
  EXPECT_FLOAT_EQ(0.02f, TimeScaleExts::Delta(TimeScale::FixedTime));
  EXPECT_EQ(TimeSpan::FromSeconds(0.08), EngineTimeContexts::unscaledTime->passedSinceStartup());

  // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
  // and the braced list needs a single one.
  for (auto call : {+[](TimeScale ts) { TimeScaleExts::Now(ts); }, +[](TimeScale ts) { TimeScaleExts::Delta(ts); },
                    +[](TimeScale ts) { TimeScaleExts::AsContext(ts); }}) {
    try {
      call(static_cast<TimeScale>(4));
      ADD_FAILURE() << "an unknown time scale is refused";
    } catch (const Support::ArgumentOutOfRangeException& e) {
      EXPECT_EQ("ts", e.ParamName());
      EXPECT_NE(std::string::npos, e.Message().find('4'));
    }
  }
}

TEST_F(TimeContextTest, AfterWaitsOnTheContextsClock) {
  auto routine = EngineTimeContexts::realTime->AfterRoutine(TimeSpan::FromSeconds(0.1), LogsFrame("real"));
  // Due on the same frame as the first wait, so without the Dispose below it would log "cancelled
  // 5".
  auto cancelled = EngineTimeContexts::playMode->After(TimeSpan::FromSeconds(0.1), LogsFrame("cancelled"));
  EXPECT_EQ(std::dynamic_pointer_cast<Support::IDisposable>(routine).get() != nullptr, true);
  cancelled->Dispose();
  StepFrames(10);
  EXPECT_EQ(std::vector<std::string>{"real 5"}, log);
}

TEST_F(TimeContextTest, OnlyTheSharedPlayModeContextWaitsWithTheScaledWait) {
  auto* host = Engine::GameObject::Create("Host")->AddComponent<ASyncHelperBehaviourEmpty>();
  // The shared context gives even a zero duration to the engine's scaled wait, which takes a
  // frame. So this action logs at frame 1, after the one started below it.
  EngineTimeContexts::playMode->AfterRoutine(TimeSpan(), LogsFrame("shared"));
  EngineTimeContexts::playMode->WithBehaviour(host)->AfterRoutine(TimeSpan(), LogsFrame("own host"));
  EXPECT_EQ(std::vector<std::string>{"own host 0"}, log) << "a new context polls, and 0 has passed at once";
  Step();
  EXPECT_EQ((std::vector<std::string>{"own host 0", "shared 1"}), log);
}

TEST_F(TimeContextTest, AContextWhoseHostIsDestroyedDropsItsWaits) {
  auto* host = Engine::GameObject::Create("Host")->AddComponent<ASyncHelperBehaviourEmpty>();
  // The new context keeps the real-time clock but runs its waits on this host, so they depend on
  // the host's life.
  auto context = EngineTimeContexts::realTime->WithBehaviour(host);
  auto routine = context->AfterRoutine(TimeSpan::FromSeconds(0.1), LogsFrame("waiting"));
  Engine::Object::Destroy(host->gameObject());
  StepFrames(10);
  EXPECT_TRUE(log.empty());
  // The routine gets no end: it is no longer advanced and keeps the state it had.
  EXPECT_EQ(RoutineState::Running, routine->state());
}

TEST_F(TimeContextTest, EveryEndsFinishedWhenTheActionReturnsNone) {
  int runs = 0;
  // The action's result is the delay before the next run, and None means there is none. The
  // schedule then counts as finished, not stopped.
  auto schedule = TimeContextExts::Every(EngineTimeContexts::realTime, TimeSpan::FromSeconds(0.1), [&runs] {
    ++runs;
    return Option<TimeSpan>::None;
  });
  schedule->AddOnFinish(Recording());
  StepFrames(4);
  EXPECT_EQ(0, runs);
  Step();
  EXPECT_EQ(1, runs);
  EXPECT_EQ(RoutineState::Finished, schedule->state());
  EXPECT_FALSE(schedule->MoveNext());
  // Disposing after the end changes nothing: the handler added next is still told true.
  schedule->Dispose();
  schedule->AddOnFinish(Recording());  // after the end: at once
  EXPECT_EQ((std::vector<bool>{true, true}), ends);
}

TEST_F(TimeContextTest, DisposingAScheduleStopsItOnce) {
  int runs = 0;
  // This form asks a function for the delay and goes on while the action returns true.
  auto schedule = TimeContextExts::Every(EngineTimeContexts::playMode, [] { return TimeSpan::FromSeconds(0.1); },
                                         [&runs] { return ++runs < 100; });
  schedule->AddOnFinish(Recording());
  // Runs fall on frames 5 and 10, so the limit of 100 is far off and it is the Dispose that ends
  // the schedule.
  StepFrames(10);
  EXPECT_EQ(2, runs);
  EXPECT_TRUE(schedule->MoveNext());
  schedule->Dispose();
  // A second Dispose is harmless and brings no second end notice.
  schedule->Dispose();
  StepFrames(20);
  EXPECT_EQ(2, runs);
  EXPECT_EQ(RoutineState::Stopped, schedule->state());
  EXPECT_EQ(std::vector<bool>{false}, ends);
}

TEST_F(TimeContextTest, EveryForeverAsksForEachDelayAfterTheRun) {
  // The waits add up to 2, 5 and 9 s, which are frames 100, 250 and 450. The 100 serves the wait
  // after the third run: it outlasts the 10 s stepped here and keeps the index within the list.
  std::vector<double> delays{2, 3, 4, 100};
  size_t next = 0;
  auto schedule = TimeContextExts::EveryForever(
      EngineTimeContexts::playMode, [&] { return TimeSpan::FromSeconds(delays[next++]); }, LogsFrame("run"));
  StepSeconds(10);
  EXPECT_EQ((std::vector<std::string>{"run 100", "run 250", "run 450"}), log);
  schedule->Dispose();
}

TEST_F(TimeContextTest, AScheduleWhoseWaitEndsInsideItsStartStaysStoppedOnceDisposed) {
  int runs = 0;
  auto schedule = TimeContextExts::Every(EngineTimeContexts::realTime, TimeSpan(), [&runs] {
    ++runs;
    return Option<TimeSpan>::Some(TimeSpan::FromSeconds(0.1));
  });
  EXPECT_EQ(1, runs) << "a first delay of 0 runs inside the call";
  // The schedule is now in its second wait, of 0.1 s. A start that already ran the action once
  // must not make it miss this stop.
  schedule->Dispose();
  StepFrames(20);
  EXPECT_EQ(1, runs);

  int selfStopping = 0;
  // Declared before the action that captures it by reference. The first delay of 0.1 s makes sure
  // it is assigned before an action uses it; with a first delay of 0 the action would run while it
  // was still null.
  std::shared_ptr<IRoutine> self;
  self = TimeContextExts::EveryForever(
      EngineTimeContexts::realTime, [] { return TimeSpan::FromSeconds(0.1); },
      [&] {
        // Disposes the schedule from inside its own action, on the second run at frame 10. The
        // frames after that must bring no third run.
        if (++selfStopping == 2) self->Dispose();
      });
  StepFrames(20);
  EXPECT_EQ(2, selfStopping);
  EXPECT_EQ(RoutineState::Stopped, self->state());
}

TEST_F(TimeContextTest, AThrowingActionEndsTheSchedule) {
  ExpectConsoleError("schedule broke");
  // The return type has to be written out, since a body that only throws would be taken to return
  // void.
  auto schedule = TimeContextExts::Every(EngineTimeContexts::realTime, TimeSpan::FromSeconds(0.1),
                                         []() -> Option<TimeSpan> { throw std::runtime_error("schedule broke"); });
  schedule->AddOnFinish(Recording());
  // The action throws on frame 5; the frames after it show that the error ended the schedule, with
  // a single notice of false.
  StepFrames(10);
  EXPECT_EQ(RoutineState::Stopped, schedule->state());
  EXPECT_EQ(std::vector<bool>{false}, ends);
}

// A clock the test moves by hand.
class RoutineIntervalTest : public TimeContextTest {
 protected:
  float now = 0;
  // Reads now through the fixture whenever it is asked for the time, so a change to now takes
  // effect at once.
  std::shared_ptr<ComponentTimeContext> clock =
      std::make_shared<ComponentTimeContext>([this] { return Duration(now); });

  // Records a value, then moves the clock, so the first value belongs to the time at entry. The
  // step limit bounds the loop if an interval does not end, and now stays where the loop left it.
  std::vector<float> Progress(RoutineInterval interval, float stepSeconds, int maxSteps = 10) {
    std::vector<float> values;
    auto e = interval.GetEnumerator();
    for (int i = 0; i < maxSteps && e.MoveNext(); ++i) {
      values.push_back(e.Current());
      now += stepSeconds;
    }
    return values;
  }
};

TEST_F(RoutineIntervalTest, ProgressGoesFromZeroToOne) {
  // The clock reads 0, 0.4, 0.8 and then 1.2, which is past the end. That last step gives exactly
  // 1 and not 1.2, and the interval ends after it.
  auto values = Progress(RoutineInterval(Duration(1), clock), 0.4f);
  ASSERT_EQ(4u, values.size());
  EXPECT_FLOAT_EQ(0, values[0]);
  EXPECT_FLOAT_EQ(0.4f, values[1]);
  EXPECT_FLOAT_EQ(0.8f, values[2]);
  EXPECT_FLOAT_EQ(1, values[3]);

  // The loop left the clock at 1.6; an interval takes its start time from the clock when it is
  // made.
  now = 0;
  values = Progress(RoutineInterval(Duration(1), clock, false), 0.4f);
  EXPECT_EQ(3u, values.size()) << "without alwaysFinish the step past the end is not produced";
}

TEST_F(RoutineIntervalTest, AnEmptyInterval) {
  // Start and end are equal, so no share of the length can be worked out; the single value is 0,
  // with or without alwaysFinish.
  EXPECT_EQ(std::vector<float>{0}, Progress(RoutineInterval(Duration(0), clock), 0.1f));
  EXPECT_EQ(std::vector<float>{0}, Progress(RoutineInterval(Duration(0), clock, false), 0.1f));
  // Its start is fixed here, before the clock moves. By the time it is walked its end has passed,
  // and without alwaysFinish not even one value comes.
  RoutineInterval late(Duration(0), clock, false);
  now += 0.1f;
  EXPECT_TRUE(Progress(late, 0.1f).empty());
}

TEST_F(RoutineIntervalTest, IsARecord) {
  now = 2;
  // The duration is turned into times on the clock: made at 2 s with a length of 1 s, it equals
  // the interval from 2 s to 3 s written out below.
  RoutineInterval a(Duration(1), clock);
  RoutineInterval b(clock, Duration(2), Duration(3), true);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_NE(a, RoutineInterval(clock, Duration(2), Duration(3), false));
  // The times and the flag match, so the context alone makes the two differ.
  EXPECT_NE(a, RoutineInterval(EngineTimeContexts::playMode, Duration(2), Duration(3), true));
  EXPECT_EQ("RoutineInterval(timeContext: Fablet.core.concurrent.ComponentTimeContext, startTime: 2s, endTime: 3s, "
            "alwaysFinish: True)",
            a.ToString());
  // With no context given, the interval runs on the shared play mode one.
  RoutineInterval scaled(Duration(1));
  EXPECT_EQ(EngineTimeContexts::playMode.get(), scaled.timeContext().get());
}

}  // namespace
