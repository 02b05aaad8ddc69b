/*
 * Measures in which frame, and in which part of it, a routine resumes after each kind of wait. The
 * fixture hooks callbacks to points of the frame, and each writes a label into CurrentPhase;
 * Host's routines store that label with the frame count in Mark after every co_yield. The other
 * tests cover what ends a routine: a stop, deactivation of its object, an exception, or an
 * enumerator that runs out. A step advances scaled and real time by 0.02 s, so waits in seconds
 * translate into frame counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CustomWait.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

// Where a routine resumed: the frame and the part of it.
struct Resume {
  int32_t frame;
  std::string phase;
  friend bool operator==(const Resume&, const Resume&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Resume& r) { return out << r.frame << ":" << r.phase; }
};

// The static is built on first use and keeps its value from test to test, which is why SetUp puts
// it back to "between".
std::string& CurrentPhase() {
  static std::string phase;
  return phase;
}

class Host : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Host";
  static void RegisterMessages(MessageTable& table) { table.AddRoutine("Named", &Host::Named); }

  std::vector<Resume> resumes;
  void Mark() { resumes.push_back({Time::frameCount(), CurrentPhase()}); }

  // The wait is taken by value because a coroutine keeps its parameters in its own frame. A
  // reference to the caller's temporary would dangle by the time the routine resumes.
  Routine WaitOnce(YieldValue wait) {
    co_yield wait;
    Mark();
  }
  Routine Forever() {
    while (true) {
      co_yield nullptr;
      Mark();
    }
  }
  // This is not a coroutine itself; it hands on the routine that Forever creates.
  Routine Named() { return Forever(); }
  Routine WaitInTurn(std::vector<YieldValue> waits) {
    // The reference points into the vector held by the coroutine's frame, so it stays valid across
    // suspensions.
    for (const YieldValue& wait : waits) {
      co_yield wait;
      Mark();
    }
  }
};

Routine EndsAtOnce() { co_return; }
Routine OneFrame() { co_yield nullptr; }
Routine Throws() {
  co_yield nullptr;
  throw std::runtime_error("routine failed");
}

class RoutineTiming : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CurrentPhase() = "between";
    // A label holds until the next callback overwrites it. A routine that reads "fixed" therefore
    // resumed after the FixedPhysics callback and before the FixedUpdate one, and "routines" means
    // between EarlyUpdate and Update.
    world().AddFramePoint(FramePoint::WaitForWorkers, [] { CurrentPhase() = "begin"; });
    world().AddFramePoint(FramePoint::FixedPhysics, [] { CurrentPhase() = "fixed"; });
    world().AddFramePoint(FramePoint::FixedUpdate, [] { CurrentPhase() = "after-fixed"; });
    world().AddFramePoint(FramePoint::EarlyUpdate, [] { CurrentPhase() = "routines"; });
    world().AddFramePoint(FramePoint::Update, [] { CurrentPhase() = "late"; });
    world().AddFramePoint(FramePoint::Layout, [] { CurrentPhase() = "end-of-frame"; });
    world().AddFramePoint(FramePoint::FrameEnd, [] { CurrentPhase() = "between"; });
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(RoutineTiming, EachWaitResumesInItsFrameAndPhase) {
  struct Case {
    const char* name;
    // The wait is built when its case runs, because some predicates count from the start frame.
    std::function<YieldValue(int32_t start)> wait;
    Resume expected;
  };
  const Case cases[] = {
      {"nothing", [](int32_t) { return YieldValue(); }, {1, "routines"}},
      {"a number", [](int32_t) { return YieldValue::From(5); }, {1, "routines"}},
      {"0 s", [](int32_t) { return YieldValue(WaitForSeconds(0)); }, {1, "routines"}},
      {"0.1 s", [](int32_t) { return YieldValue(WaitForSeconds(0.1f)); }, {5, "routines"}},
      {"0.1 s real", [](int32_t) { return YieldValue(WaitForSecondsRealtime(0.1f)); }, {5, "routines"}},
      {"fixed step", [](int32_t) { return YieldValue(WaitForFixedUpdate()); }, {1, "fixed"}},
      {"end of frame", [](int32_t) { return YieldValue(WaitForEndOfFrame()); }, {1, "end-of-frame"}},
      {"true custom wait", [](int32_t) { return YieldValue(WaitUntil([] { return true; })); }, {0, "between"}},
      {"custom wait",
       [](int32_t start) { return YieldValue(WaitUntil([start] { return Time::frameCount() >= start + 3; })); },
       {3, "routines"}},
      {"while", [](int32_t start) { return YieldValue(WaitWhile([start] { return Time::frameCount() < start + 2; })); },
       {2, "routines"}},
      {"nested, ends at once", [](int32_t) { return YieldValue(EndsAtOnce()); }, {0, "between"}},
      {"nested, one frame", [](int32_t) { return YieldValue(OneFrame()); }, {1, "routines"}},
  };
  for (const Case& c : cases) {
    host->resumes.clear();
    int32_t start = Time::frameCount();
    host->StartRoutine(host->WaitOnce(c.wait(start)));
    // Six frames outlast the longest wait in the table: 0.1 s takes five.
    StepFrames(6);
    ASSERT_EQ(host->resumes.size(), 1u) << c.name;
    // The frame is made relative to the start, as the count runs on from case to case. A
    // difference of 0 with the label "between" means that the routine got past its wait inside
    // StartRoutine, before a frame ran.
    Resume actual{host->resumes[0].frame - start, host->resumes[0].phase};
    EXPECT_EQ(actual, c.expected) << c.name;
  }
}

// The fixed-step and end-of-frame points run only while a routine waits there: a routine moving
// from wait to wait, and one stopped in a wait of the same kind, leave the other's waits on time.
TEST_F(RoutineTiming, ARoutineMovingThroughEveryWaitResumesAtEach) {
  RoutineHandle stopped = host->StartRoutine(host->WaitOnce(WaitForEndOfFrame()));
  host->StartRoutine(host->WaitInTurn({WaitForEndOfFrame(), WaitForFixedUpdate(), YieldValue(),
                                       WaitForSeconds(0.05f), WaitForEndOfFrame(), WaitForFixedUpdate(),
                                       WaitForEndOfFrame()}));
  host->StopRoutine(stopped);
  // Twelve frames leave room for all seven waits. Only the phases are compared below, so the exact
  // frame of each resume is left open.
  StepFrames(12);
  std::vector<std::string> phases;
  for (const Resume& resume : host->resumes) phases.push_back(resume.phase);
  EXPECT_EQ(phases, (std::vector<std::string>{"end-of-frame", "fixed", "routines", "routines", "end-of-frame",
                                              "fixed", "end-of-frame"}));
}

TEST_F(RoutineTiming, ScaledWaitsStandStillAtTimeScaleZero) {
  Time::set_timeScale(0.0f);
  host->StartRoutine(host->WaitOnce(WaitForSeconds(0.05f)));
  host->StartRoutine(host->WaitOnce(WaitForSecondsRealtime(0.05f)));
  // Scaled time does not move however many frames pass, while real time goes beyond 0.05 s in
  // frame 3, at 0.06 s.
  StepFrames(10);
  ASSERT_EQ(host->resumes.size(), 1u) << "only the real-time wait is over";
  EXPECT_EQ(host->resumes[0].frame, 3);
}

TEST_F(RoutineTiming, DeactivationStopsRoutinesButDisablingDoesNot) {
  RoutineHandle routine = host->StartRoutine(host->Forever());
  host->set_enabled(false);
  StepFrames(2);
  EXPECT_EQ(host->resumes.size(), 2u);
  EXPECT_TRUE(routine.isRunning());
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(routine.isRunning());
  host->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(host->resumes.size(), 2u) << "stopped for good";
}

TEST_F(RoutineTiming, StoppingByHandleNameOrAll) {
  RoutineHandle a = host->StartRoutine(host->Forever());
  RoutineHandle named = host->StartRoutine("Named");
  RoutineHandle b = host->StartRoutine(host->Forever());
  host->StopRoutine(a);
  host->StopRoutine("Named");
  EXPECT_FALSE(a.isRunning());
  EXPECT_FALSE(named.isRunning());
  EXPECT_TRUE(b.isRunning());
  host->StopAllRoutines();
  EXPECT_FALSE(b.isRunning());
}

TEST_F(RoutineTiming, StartingOnAnInactiveObjectIsAnError) {
  ExpectConsoleError("cannot start while");
  host->gameObject()->SetActive(false);
  // The refused start gives back a handle that converts to false.
  EXPECT_FALSE(host->StartRoutine(host->Forever()));
}

TEST_F(RoutineTiming, AFailingNestedRoutineEndsAndItsParentResumes) {
  ExpectConsoleError("Host (Host)");
  host->StartRoutine(host->WaitOnce(Throws()));
  StepFrames(2);
  ASSERT_EQ(host->resumes.size(), 1u);
  // The nested routine throws when it resumes in frame 1, and the parent goes on within that same
  // frame.
  EXPECT_EQ(host->resumes[0], (Resume{1, "routines"}));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Exception, "routine failed"));
}

// A hand-written enumerator: two steps of one frame each, then the end.
class Countdown : public virtual IEnumerator {
 public:
  explicit Countdown(int* steps) : steps_(steps) {}
  // The count goes up before the test: 1 and 2 are steps, and the third call ends the run with the
  // counter at 3. The counter belongs to the caller and must outlive the enumerator.
  bool MoveNext() override { return ++*steps_ <= 2; }
  YieldValue Current() const override { return nullptr; }
  void Reset() override { *steps_ = 0; }

 private:
  int* steps_;
};

TEST_F(RoutineTiming, HandWrittenEnumeratorsRunUnchanged) {
  int steps = 0;
  RoutineHandle routine = host->StartRoutine(std::make_shared<Countdown>(&steps));
  EXPECT_EQ(steps, 1) << "the first step runs inside the call";
  StepFrames(2);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutineTiming, YieldedValuesAreRecognisableByType) {
  YieldValue seconds = WaitForSeconds(2);
  ASSERT_NE(seconds.As<WaitForSeconds>(), nullptr);
  EXPECT_EQ(seconds.As<WaitForSeconds>()->seconds, 2.0f);
  EXPECT_TRUE(seconds.isInstruction());
  EXPECT_TRUE(YieldValue().isNothing());
  EXPECT_NE(YieldValue(WaitUntil([] { return true; })).enumerator(), nullptr);
  YieldValue number = YieldValue::From(5);
  ASSERT_NE(number.other(), nullptr);
  EXPECT_EQ(number.other()->typeName, "System.Int32");
  EXPECT_FALSE(number.isInstruction());
}

}  // namespace
}  // namespace Engine
