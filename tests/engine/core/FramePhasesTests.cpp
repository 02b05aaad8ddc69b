/*
 * Pins down the order of work inside one World::Step. Frame points, component hooks, resumed
 * routines, delayed calls and queued work all write into the recorder's log, so a single list
 * shows how they interleave. PhaseProbe provides one routine per kind of wait, and NoteEveryPoint
 * marks the frame points between them. Further tests count the fixed steps per frame, hold back
 * work posted during a drain and check that Step refuses to run inside itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/MainThread.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/LifecycleRecorder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Testing::LifecycleRecorder;
using Lines = std::vector<std::string>;

void Note(std::string line) { LifecycleRecorder::log().push_back(std::move(line)); }

// Records its hooks and runs one routine per platform wait, plus a delayed call.
class PhaseProbe : public LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "PhaseProbe";
  // Makes the method reachable by the string that InvokeRepeating is given in Start.
  static void RegisterMessages(MessageTable& table) { table.Add("Called", &PhaseProbe::Called); }

  void Start() override {
    Record("Start");
    StartRoutine(Wait("EndOfFrame", WaitForEndOfFrame()));
    StartRoutine(Wait("FixedUpdate", WaitForFixedUpdate()));
    // Yielding null waits for the next frame; the routine then resumes after that frame's Update
    // hooks.
    StartRoutine(Wait("NextFrame", nullptr));
    // The first call is due at once and the interval equals the fixture's 0.02 s step, so one call
    // falls in each frame.
    InvokeRepeating("Called", 0.0f, 0.02f);
  }
  void Called() { Record("Invoke"); }

 private:
  // Both parameters are taken by value because the coroutine outlives the call that starts it;
  // references to the caller's temporaries would dangle after the first suspension.
  Routine Wait(std::string label, YieldValue wait) {
    while (true) {
      // Waits before recording, so starting the routine writes no line; the first one appears when
      // the first wait is over.
      co_yield wait;
      Record("Resume" + label);
    }
  }
};

class FramePhases : public Testing::WorldTest {
 protected:
  void NoteEveryPoint() {
    const std::pair<FramePoint, const char*> points[] = {
        {FramePoint::WaitForWorkers, "WaitForWorkers"}, {FramePoint::SceneIntegration, "SceneIntegration"},
        {FramePoint::TimeUpdate, "TimeUpdate"},         {FramePoint::Initialization, "Initialization"},
        {FramePoint::FixedPhysics, "FixedPhysics"},     {FramePoint::FixedUpdate, "FixedUpdate"},
        {FramePoint::Input, "Input"},                   {FramePoint::EventSystem, "EventSystem"},
        {FramePoint::EarlyUpdate, "EarlyUpdate"},       {FramePoint::Update, "Update"},
        {FramePoint::Animation, "Animation"},           {FramePoint::LateUpdate, "LateUpdate"},
        {FramePoint::Layout, "Layout"},                 {FramePoint::PostLateUpdate, "PostLateUpdate"},
        {FramePoint::Quit, "Quit"},                     {FramePoint::FrameEnd, "FrameEnd"}};
    // The "@" sets frame points apart from hook lines. Each closure owns its copy of the name.
    for (auto [point, name] : points) world().AddFramePoint(point, [name = std::string(name)] { Note("@" + name); });
  }
};

TEST_F(FramePhases, OneFrameRunsThePhasesInOrder) {
  NoteEveryPoint();
  GameObject::Create("P")->AddComponent<PhaseProbe>();
  GameObject* doomed = GameObject::Create("D");
  doomed->AddComponent<LifecycleRecorder>();
  // Gets Start and the first waits out of the way, so the next frame shows the steady order.
  Step();
  Object::Destroy(doomed);  // pending: skipped by every dispatch of the frame, swept at its end
  PostToMainThread([] { Note("queued"); });
  LifecycleRecorder::log().clear();
  Step();
  // A phase's frame point follows the work of that phase: P.Update, the routines and the delayed
  // call all come before @Update. The queued work runs near the start, ahead of scene integration.
  EXPECT_EQ(LifecycleRecorder::log(),
            (Lines{"@WaitForWorkers", "queued", "@SceneIntegration", "@TimeUpdate", "@Initialization",
                   // 2: one fixed step
                   "P.FixedUpdate", "@FixedPhysics", "P.ResumeFixedUpdate", "@FixedUpdate",
                   // 3, 4
                   "@Input", "@EventSystem", "@EarlyUpdate", "P.Update",
                   // 5: routines, then delayed calls
                   "P.ResumeNextFrame", "P.Invoke",
                   // 6, 7, 8
                   "@Update", "@Animation", "P.LateUpdate", "@LateUpdate",
                   // 9
                   "@Layout", "P.OnGUI", "P.ResumeEndOfFrame", "@PostLateUpdate", "D.OnDisable", "D.OnDestroy", "@FrameEnd"}));
}

TEST_F(FramePhases, StartAndFirstWaitsLandInTheFrameOfTheStart) {
  GameObject::Create("P")->AddComponent<PhaseProbe>();
  Step();
  // ResumeNextFrame is missing because its wait only began in this frame. The fixed step, delayed
  // calls and end of frame all come after Start, so their waits are met at once.
  EXPECT_EQ(LifecycleRecorder::LifecycleLines(),
            (Lines{"P.Awake", "P.OnEnable", "P.Start", "P.ResumeFixedUpdate", "P.Invoke", "P.ResumeEndOfFrame"}));
}

TEST(FrameClock, FixedStepsFollowTheScaledClock) {
  struct Case {
    float dt;
    float timeScale;
    std::vector<int> stepsPerFrame;
  };
  // For dt 0.05 the first frame runs 2 steps and keeps 0.01 s, the second has 0.06 s and runs 3,
  // and the third starts even with 2. In the last row 1/3 s holds 16 steps, and the remainder
  // lifts the next frame to 17.
  const Case cases[] = {
      {0.02f, 1.0f, {1, 1, 1}},
      {0.05f, 1.0f, {2, 3, 2}},  // 2.5 steps a frame: the remainder carries over
      {0.01f, 1.0f, {0, 1, 0, 1}},
      {0.02f, 0.0f, {0, 0}},  // time scale 0 runs no fixed steps
      {0.02f, 2.0f, {2, 2}},
      {0.5f, 1.0f, {16, 17}},  // dt is clamped to maximumDeltaTime, 1/3 s
  };
  for (const Case& c : cases) {
    // A new world per row keeps one row's remainder out of the next. It is destroyed at the end of
    // the iteration, before another is created.
    auto world = World::Create();
    int steps = 0;
    // Stays 0 when no fixed step ran, as with time scale 0, and the deltaTime check is then
    // skipped.
    float stepDelta = 0;
    world->AddFramePoint(FramePoint::FixedPhysics, [&] {
      ++steps;
      stepDelta = Time::deltaTime();
    });
    Time::set_timeScale(c.timeScale);
    for (size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
      steps = 0;
      world->Step(c.dt);
      EXPECT_EQ(steps, c.stepsPerFrame[frame]) << "dt " << c.dt << " scale " << c.timeScale << " frame " << frame;
    }
    if (stepDelta != 0) {
      EXPECT_EQ(stepDelta, 0.02f) << "deltaTime reads the fixed step inside it";
    }
  }
}

TEST_F(FramePhases, MainThreadWorkPostedDuringTheDrainWaitsAFrame) {
  Lines order;
  PostToMainThread([&] {
    order.push_back("first");
    // Posted while the queue is being drained, so it is left for the next frame; otherwise work
    // that reposts itself could keep a frame from ending.
    PostToMainThread([&] { order.push_back("posted during drain"); });
  });
  PostToMainThread([&] { order.push_back("second"); });
  Step();
  EXPECT_EQ(order, (Lines{"first", "second"}));
  Step();
  EXPECT_EQ(order.back(), "posted during drain");
}

class Restepper : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Restepper";
  bool threw = false;
  void Update() override {
    try {
      // Called from inside a running frame, so it must throw. Catching it here lets the outer Step
      // finish normally.
      World::current().Step(0.02f);
    } catch (const Support::InvalidOperationException&) {
      threw = true;
    }
  }
};

TEST_F(FramePhases, StepIsNotReentrant) {
  auto* probe = GameObject::Create("R")->AddComponent<Restepper>();
  Step();
  EXPECT_TRUE(probe->threw);
  // The refused inner call must not count as a frame.
  EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace Engine
