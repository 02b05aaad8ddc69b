// A manager over a TweenTimeline of one effect moves inside it by a short path; one over any other
// timeline always takes the general one. Both must give the same values, element calls, events,
// iterations, directions and ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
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

using TweenManagerInsideStepTest = Engine::Testing::WorldTest;

// An element that records every move it is given, then runs afterMove.
class RecordingElement final : public ft::TweenTimelineElement {
 public:
  RecordingElement(float duration, std::vector<std::string>& log) : duration_(duration), log_(log) {}
  float duration() const override { return duration_; }
  void setRelativeTimePassed(float previous, float time, bool forwards, bool relative, bool exit, bool reset) override {
    log_.push_back(Support::Format("move {0} {1} {2}{3}{4}{5}", previous, time, forwards, relative, exit, reset));
    if (afterMove) afterMove();
  }
  bool asApplyStateAt(ft::IApplyStateAt*& applier) override {
    applier = nullptr;
    return false;
  }
  std::function<void()> afterMove;

 private:
  float duration_;
  std::vector<std::string>& log_;
};

// The EndsEarly kinds leave an empty stretch of the timeline after their tweener.
enum class Kind { Absolute, Relative, Recording, ZeroLength, EndsEarly, ZeroLengthEndsEarly };

struct Case {
  Kind kind;
  Loop loop;
  float delay;
  bool forwards;
  bool listens;  // subscribes onStart and onEnd
  // For Recording: the move (counted from 1) during which the element sets the timeline's time to
  // the end edge of the manager's direction; 0 for none.
  int jumpsToEndAt = 0;
};

// One manager and everything it shows, frame by frame.
struct Played {
  std::shared_ptr<Box> box = std::make_shared<Box>();
  std::vector<std::string> log;
  std::shared_ptr<TweenManager> manager;
  std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker = Fablet::core::reactive::DisposableTracker::New();
  int moves = 0;

  Played(const Case& c, bool opaque) {
    std::shared_ptr<ft::TweenTimelineElement> element;
    switch (c.kind) {
      case Kind::Absolute: element = FloatTweener(box, 2, 7, 1.5f); break;
      case Kind::Relative: element = FloatTweener(box, 0, 10, 1, true); break;
      case Kind::Recording: {
        auto recording = std::make_shared<RecordingElement>(1.25f, log);
        recording->afterMove = [this, c] {
          if (++moves != c.jumpsToEndAt) return;
          const auto& timeline = manager->timeline();
          timeline->setTimePassed(manager->forwards ? timeline->duration() : 0, true);
        };
        element = recording;
        break;
      }
      case Kind::ZeroLength: element = FloatTweener(box, 3, 4, 0); break;
      case Kind::EndsEarly: element = FloatTweener(box, 2, 7, 0.5f); break;
      case Kind::ZeroLengthEndsEarly: element = FloatTweener(box, 3, 4, 0); break;
    }
    auto timeline = c.kind == Kind::EndsEarly || c.kind == Kind::ZeroLengthEndsEarly
                        ? TweenTimeline::builder()->insert(c.delay, element).appendDelay(0.5f).build()
                        : TweenTimeline::single(element, c.delay);
    std::shared_ptr<ft::ITweenTimeline> played = timeline;
    if (opaque) played = std::make_shared<Opaque>(timeline);
    manager = TweenManager::New(played, ft::TweenManagerLifetime::unbounded(), ft::TweenTime::OnUpdate, c.loop);
    if (c.listens) {
      manager->addOnStartCallback([this](const Event& e) { log.push_back(e.playingForwards ? "start+" : "start-"); },
                                  tracker);
      manager->addOnEndCallback([this](const Event& e) { log.push_back(e.playingForwards ? "end+" : "end-"); },
                                tracker);
    }
    manager->play(c.forwards);
  }
  ~Played() { tracker->Dispose(); }

  void Step(float delta) {
    manager->updateWithScaledTime(delta);
    log.push_back(Support::Format("frame {0} {1} {2} {3} {4}", box->value, manager->timeline()->timePassed(),
                                  manager->currentIteration, manager->forwards, manager->isPlaying()));
  }
};

TEST_F(TweenManagerInsideStepTest, InsideStepsMatchTheGeneralPath) {
  const std::vector<Case> cases = {
      {Kind::Absolute, Loop::single, 0, true, false},
      {Kind::Absolute, Loop::forever(), 0, true, true},
      {Kind::Absolute, Loop::singleYoYo, 0.3f, true, true},
      {Kind::Absolute, Loop::withTimes(3, Loop::Mode::YoYo), 0.3f, false, true},
      {Kind::Absolute, Loop::foreverYoYo, 0, false, false},
      {Kind::Absolute, Loop::forever(), 0.3f, false, true},
      {Kind::Absolute, Loop::withTimes(4), 0, false, true},
      {Kind::Relative, Loop::forever(), 0, true, false},
      {Kind::Relative, Loop::singleYoYo, 0.3f, false, true},
      {Kind::Relative, Loop::forever(), 0.3f, false, true},
      {Kind::Recording, Loop::forever(), 0, false, false},
      {Kind::Recording, Loop::forever(), 0.3f, true, true},
      {Kind::Recording, Loop::foreverYoYo, 0, false, true},
      {Kind::ZeroLength, Loop::forever(), 0.3f, true, true},
      {Kind::EndsEarly, Loop::forever(), 0, true, false},
      {Kind::EndsEarly, Loop::foreverYoYo, 0.3f, false, true},
      // A move that leaves the timeline at its end edge ends the iteration in the same update.
      {Kind::Recording, Loop::forever(), 0, true, false, 2},
      {Kind::Recording, Loop::foreverYoYo, 0.3f, false, true, 3},
      {Kind::Recording, Loop::single, 0, true, true, 2},
  };
  // Small, zero, too small to change the time, negative (against the direction), edge-crossing and
  // multi-iteration steps.
  const std::vector<float> deltas = {0.1f, 0.25f, 0,     1e-9f, 0.4f, -0.2f, 0.7f,
                                     0.05f, 1.9f, 0.33f, 0.6f,  3.1f, 1e-9f, 0.01f, 0.2f};
  for (size_t i = 0; i < cases.size(); ++i) {
    Played fast(cases[i], false), general(cases[i], true);
    for (float delta : deltas) {
      fast.Step(delta);
      general.Step(delta);
    }
    EXPECT_EQ(fast.log, general.log) << "case " << i;
    EXPECT_EQ(fast.box->value, general.box->value) << "case " << i;
  }
}

TEST_F(TweenManagerInsideStepTest, AStepOntoAZeroLengthEffectFromOutsideItMatchesTheGeneralPath) {
  // From the empty stretch back onto the effect's time exactly, then forwards again.
  const Case c{Kind::ZeroLengthEndsEarly, Loop::single, 0.25f, true, false};
  Played fast(c, false), general(c, true);
  for (float delta : {0.5f, -0.25f, 0.125f}) {
    fast.Step(delta);
    general.Step(delta);
  }
  EXPECT_EQ(fast.log, general.log);
  EXPECT_EQ(fast.box->value, general.box->value);
}

TEST_F(TweenManagerInsideStepTest, AnElementThrowingOnAnInsideStepLeavesTheTimeMoved) {
  struct Throwing final : ft::TweenTimelineElement {
    float duration() const override { return 1; }
    void setRelativeTimePassed(float, float, bool, bool, bool, bool) override { throw std::runtime_error("boom"); }
    bool asApplyStateAt(ft::IApplyStateAt*& applier) override {
      applier = nullptr;
      return false;
    }
  };
  auto timeline = TweenTimeline::single(std::make_shared<Throwing>());
  auto manager = TweenManager::New(timeline, ft::TweenManagerLifetime::unbounded());
  EXPECT_THROW(manager->updateWithScaledTime(0.25f), std::runtime_error);
  EXPECT_FLOAT_EQ(timeline->timePassed(), 0.25f);
  EXPECT_TRUE(manager->update(0.25f, false).isSome());
  EXPECT_FLOAT_EQ(timeline->timePassed(), 0.5f);
}

TEST(TweenTimelineMoveTests, AMovedFromTimelineHasNoEffectLeft) {
  auto box = std::make_shared<Box>();
  TweenTimeline original(*TweenTimeline::single(FloatTweener(box, 0, 1, 1)));
  TweenTimeline copy(original);
  TweenTimeline moved(std::move(original));
  moved.setTimePassed(0.5f, true);
  EXPECT_FLOAT_EQ(box->value, 0.5f);
  copy.setTimePassed(0.25f, true);
  EXPECT_FLOAT_EQ(box->value, 0.25f);
  EXPECT_TRUE(original.effects().empty());  // NOLINT: read after move on purpose
  EXPECT_EQ(original.soleElement(), nullptr);
  original.setTimePassed(0.75f, true);
  EXPECT_FALSE(original.tryStepInside(0.1f));
  EXPECT_FLOAT_EQ(box->value, 0.25f);
}

}  // namespace
