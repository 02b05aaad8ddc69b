// A runner steps a manager over a TweenTimeline of one absolute float tweener through its hot state;
// one over any other timeline takes the manager's general path. Both must give the same values, mutator
// calls (with the time and direction the timeline shows during them), events, iterations, directions
// and ends, also when a mutator, a callback or the code between passes changes the manager, its
// timeline or another manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tweener.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "TestSupport.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Format.hpp"

namespace {

using namespace FunTweenTesting;
using ft::TweenManager;
using ft::TweenTimeline;
using Loop = TweenManager::Loop;
using Event = ft::TweenCallback::Event;
using Lines = std::vector<std::string>;

using TweenHotStateTest = Engine::Testing::WorldTest;

// What a mutator writes into; it notes every write with the time and direction its timeline shows then,
// and runs the case's change after the write.
struct Probe {
  float value = 0;
  Lines* log = nullptr;
  TweenTimeline* timeline = nullptr;
  std::function<void()> afterWrite;
  std::string ToString() const { return "Probe"; }

  void Write(float v, bool isRelative) {
    value = isRelative ? value + v : v;
    log->push_back(
        Support::Format("write {0} at {1} {2}", value, timeline->timePassed(), timeline->lastDirectionWasForwards()));
    if (afterWrite) afterWrite();
  }
};

// How the tweener is made: which form of its hot state it gets.
enum class Form {
  PlainInlineTarget,  // a plain mutator, the target kept in the state
  PlainHeldTarget,    // a plain mutator, the target too large for the state
  Callable,           // a mutator that captures, called through its std::function
};

// What changes, at the write numbered `at` (inside the mutator) or before the pass of that frame.
enum class Change {
  None,
  Timescale,
  Reverse,
  StopSelf,
  Replay,
  MoveTimeline,
  MoveTimelineToZero,
  ListenToStart,
  ResetIteration,
  StopPartner,
  ResumePartner,
  Throw,
  Forwards,
};

struct Case {
  Form form;
  ft::Ease ease;
  Loop loop;
  float delay;
  bool forwards;
  bool listens;  // onStart and onEnd subscribed from the start
  Change change = Change::None;
  int at = 3;
  bool betweenPasses = false;
  bool bounded = false;  // a lifetime that ends at frame 9
};

std::shared_ptr<ft::TweenTimelineElement> MakeTweener(Form form, const ft::Ease& ease, Probe& probe, float duration) {
  auto tween = ft::TweenOps::tween(ft::TweenOps::float_, 2.0f, 7.0f, false, ease, duration);
  switch (form) {
    case Form::PlainInlineTarget:
      return std::make_shared<ft::Tweener<float, Probe*>>(
          tween, &probe, +[](const float& v, Probe* const& p, bool isRelative) { p->Write(v, isRelative); });
    case Form::PlainHeldTarget:
      return std::make_shared<ft::Tweener<float, std::shared_ptr<Probe>>>(
          tween, std::shared_ptr<Probe>(std::shared_ptr<void>(), &probe),
          +[](const float& v, const std::shared_ptr<Probe>& p, bool isRelative) { p->Write(v, isRelative); });
    case Form::Callable:
      return std::make_shared<ft::Tweener<float, Probe*>>(
          tween, &probe,
          [tag = 1](const float& v, Probe* const& p, bool isRelative) { p->Write(v * tag, isRelative); });
  }
  return nullptr;
}

// One case played either way: the main manager and a partner the changes may reach.
struct Played {
  Lines log;
  Probe probe, partnerProbe;
  std::shared_ptr<TweenTimeline> timeline;
  std::shared_ptr<TweenManager> manager, partner;
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker = Fablet::core::reactive::DisposableTracker::New();
  int frame = 0, writes = 0;

  Played(const Case& c, bool general) {
    probe.log = partnerProbe.log = &log;
    timeline = TweenTimeline::single(MakeTweener(c.form, c.ease, probe, 1.5f), c.delay);
    probe.timeline = timeline.get();
    auto partnerTimeline =
        TweenTimeline::single(MakeTweener(Form::PlainInlineTarget, ft::Eases::linear, partnerProbe, 1));
    partnerProbe.timeline = partnerTimeline.get();
    const auto lifetime = c.bounded ? ft::TweenManagerLifetime(Support::Delegate<bool()>([this] { return frame < 9; }))
                                    : ft::TweenManagerLifetime::unbounded();
    manager = TweenManager::New(general ? std::shared_ptr<ft::ITweenTimeline>(std::make_shared<Opaque>(timeline))
                                        : std::shared_ptr<ft::ITweenTimeline>(timeline),
                                lifetime, ft::TweenTime::OnUpdate, c.loop);
    partner = TweenManager::New(general ? std::shared_ptr<ft::ITweenTimeline>(std::make_shared<Opaque>(partnerTimeline))
                                        : std::shared_ptr<ft::ITweenTimeline>(partnerTimeline),
                                ft::TweenManagerLifetime::unbounded(), ft::TweenTime::OnUpdate, Loop::foreverYoYo);
    if (c.listens) Listen();
    if (!c.betweenPasses)
      probe.afterWrite = [this, c] {
        if (++writes == c.at) Apply(c.change);
      };
    manager->play(c.forwards);
    partner->play(true);
  }
  ~Played() { tracker->Dispose(); }

  void Listen() {
    manager->addOnStartCallback([this](const Event& e) { log.push_back(e.playingForwards ? "start+" : "start-"); },
                                tracker);
    manager->addOnEndCallback([this](const Event& e) { log.push_back(e.playingForwards ? "end+" : "end-"); }, tracker);
  }

  void Apply(Change change) {
    switch (change) {
      case Change::None: break;
      case Change::Timescale: manager->timescale = 0.5f; break;
      case Change::Reverse: manager->reverse(); break;
      case Change::StopSelf: manager->stop(); break;
      case Change::Replay: manager->play(true); break;
      case Change::MoveTimeline: manager->timeline()->setTimePassed(0.2f, true); break;
      case Change::MoveTimelineToZero: manager->timeline()->setTimePassed(0, true); break;
      case Change::ListenToStart: Listen(); break;
      case Change::ResetIteration: manager->currentIteration = 0; break;
      case Change::StopPartner: partner->stop(); break;
      case Change::ResumePartner: partner->stop()->resume(false); break;
      case Change::Throw: throw std::runtime_error("mutator");
      case Change::Forwards: manager->forwards = !manager->forwards; break;
    }
  }

  void Before(const Case& c) {
    if (c.betweenPasses && frame == c.at) Apply(c.change);
  }
  void Note() {
    log.push_back(Support::Format("frame {0}: {1} {2} {3} {4} {5} {6} | {7} {8}", frame, probe.value,
                                  timeline->timePassed(), timeline->lastDirectionWasForwards(),
                                  manager->currentIteration, manager->forwards, manager->isPlaying(),
                                  partnerProbe.value, partner->isPlaying()));
    ++frame;
  }
};

TEST_F(TweenHotStateTest, HotStepsMatchTheGeneralPath) {
  ExpectConsoleError("Tween stopped, because it threw an exception");
  const ft::Ease linear = ft::Eases::linear, quad = ft::Eases::quadInOut, bounce = ft::Eases::bounceOut,
                 punch = ft::Eases::punch(5, 0.5f);
  const std::vector<Case> cases = {
      {Form::PlainInlineTarget, linear, Loop::single, 0, true, false},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true},
      {Form::PlainInlineTarget, quad, Loop::singleYoYo, 0.3f, true, true},
      {Form::PlainInlineTarget, bounce, Loop::withTimes(3, Loop::Mode::YoYo), 0.3f, false, true},
      {Form::PlainInlineTarget, linear, Loop::foreverYoYo, 0, false, false},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0.3f, false, true},
      {Form::PlainInlineTarget, punch, Loop::withTimes(4), 0, false, true},
      {Form::PlainHeldTarget, linear, Loop::forever(), 0.3f, true, true},
      {Form::PlainHeldTarget, quad, Loop::foreverYoYo, 0, false, false},
      {Form::Callable, linear, Loop::forever(), 0, true, true},
      {Form::Callable, bounce, Loop::singleYoYo, 0.3f, false, true},
      // Changes inside the mutator, during a pass.
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Timescale},
      {Form::PlainInlineTarget, linear, Loop::foreverYoYo, 0.3f, true, true, Change::Reverse},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::StopSelf},
      {Form::PlainInlineTarget, quad, Loop::forever(), 0.3f, false, true, Change::Replay},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, false, false, Change::MoveTimeline},
      {Form::PlainHeldTarget, linear, Loop::withTimes(3), 0, true, false, Change::ListenToStart, 1},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::ResetIteration, 6},
      {Form::Callable, linear, Loop::forever(), 0, true, false, Change::StopPartner},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, false, Change::ResumePartner},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0.3f, true, true, Change::Throw},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Forwards},
      // Changes inside the moves of a loop's restart: in the frame of 1.9, writes 8 to 12 are the
      // ends, rewinds and last step of a forward loop, 8 to 10 the ends and last step of a yo-yo.
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Reverse, 8},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Reverse, 12},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Timescale, 9},
      {Form::PlainInlineTarget, linear, Loop::foreverYoYo, 0, false, true, Change::StopSelf, 10},
      {Form::PlainInlineTarget, quad, Loop::forever(), 0, true, true, Change::MoveTimeline, 11},
      {Form::PlainHeldTarget, linear, Loop::forever(), 0, true, true, Change::ResetIteration, 9},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Throw, 10},
      {Form::Callable, linear, Loop::foreverYoYo, 0, true, false, Change::Forwards, 10},
      {Form::PlainInlineTarget, linear, Loop::withTimes(4), 0, true, false, Change::ListenToStart, 9},
      // Backwards, left at 0 by the forward step of −0.2: the next step starts at the edge it leaves.
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, false, false, Change::MoveTimelineToZero, 5},
      // Changes between passes.
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::Timescale, 2, true},
      {Form::PlainInlineTarget, linear, Loop::foreverYoYo, 0.3f, true, true, Change::Forwards, 4, true},
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, false, Change::MoveTimeline, 5, true},
      {Form::PlainInlineTarget, linear, Loop::withTimes(3), 0, true, false, Change::ListenToStart, 0, true},
      {Form::PlainHeldTarget, linear, Loop::forever(), 0, true, true, Change::Replay, 7, true},
      // A lifetime asked before every step.
      {Form::PlainInlineTarget, linear, Loop::forever(), 0, true, true, Change::None, 3, false, true},
      {Form::PlainInlineTarget, linear, Loop::foreverYoYo, 0.3f, false, true, Change::Timescale, 3, false, true},
      {Form::PlainHeldTarget, quad, Loop::forever(), 0, true, false, Change::Reverse, 4, true, true},
  };
  // Small, zero, too small to change the time, negative (against the direction), edge-crossing and
  // multi-iteration steps.
  const std::vector<float> deltas = {0.1f, 0.25f, 0,    1e-9f, 0.4f,  -0.2f, 0.7f, 0.05f,
                                     1.9f, 0.33f, 0.6f, 3.1f,  1e-9f, 0.01f, 0.2f};
  auto& set = ft::TweenManagerRunner::instance().onUpdate();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    Played hot(c, false), general(c, true);
    int live = 0;
    for (float delta : deltas) {
      hot.Before(c);
      general.Before(c);
      set.runOn(delta);
      live += set.liveCount();
      hot.Note();
      general.Note();
    }
    EXPECT_EQ(hot.log, general.log) << "case " << i;
    EXPECT_GT(live, 0) << "case " << i << " never stepped through a hot state";
    hot.manager->stop();
    hot.partner->stop();
    general.manager->stop();
    general.partner->stop();
  }
}

TEST_F(TweenHotStateTest, ATimelineHeldByAHotStateReadsAndChangesLikeAnyOther) {
  Lines log;
  Probe probe;
  probe.log = &log;
  auto timeline = TweenTimeline::single(MakeTweener(Form::PlainInlineTarget, ft::Eases::linear, probe, 1));
  probe.timeline = timeline.get();
  auto manager =
      TweenManager::New(timeline, ft::TweenManagerLifetime::unbounded(), ft::TweenTime::OnUpdate, Loop::forever());
  manager->play(true);
  auto& set = ft::TweenManagerRunner::instance().onUpdate();
  set.runOn(0.25f);
  set.runOn(0.25f);
  ASSERT_EQ(set.liveCount(), 1);
  EXPECT_FLOAT_EQ(timeline->timePassed(), 0.5f);
  EXPECT_TRUE(timeline->lastDirectionWasForwards());

  // A copy takes the time; a change of the original hands it back first.
  TweenTimeline copy(*timeline);
  EXPECT_FLOAT_EQ(copy.timePassed(), 0.5f);
  timeline->setTimePassed(0.1f, true);
  EXPECT_EQ(set.liveCount(), 0);
  EXPECT_FLOAT_EQ(probe.value, 2.5f);
  set.runOn(0.25f);
  EXPECT_FLOAT_EQ(timeline->timePassed(), 0.35f);
  EXPECT_FLOAT_EQ(probe.value, 2 + 5 * 0.35f);

  // Moving another timeline into it leaves the hot state nothing to move.
  *timeline = TweenTimeline(2, {});
  set.runOn(0.25f);
  EXPECT_FLOAT_EQ(timeline->timePassed(), 0.25f);
  EXPECT_FLOAT_EQ(probe.value, 2 + 5 * 0.35f);
  EXPECT_EQ(set.liveCount(), 0);
  manager->stop();
}

}  // namespace
