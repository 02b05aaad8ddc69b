/*
 * Moves timelines with set_timePassed and checks what reaches their elements, seen through Box
 * values, a text log or a Probe that keeps the raw arguments. Timelines come from the builder or
 * its shortcuts, which place elements by start time; a move is then passed on in each element's
 * own local time. The later tests cover resets, applying state without moving, and the reversed
 * view. A timeline remembers its time, so the order of the calls within a test matters.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineReversed.hpp"
#include "TestSupport.hpp"

namespace {

using namespace FunTweenTesting;
using ft::TweenTimeline;
namespace Exts = ft::TweenTimeLineExts;
using Log = std::vector<std::string>;

// Records every call it gets.
struct Probe final : ft::TweenTimelineElement {
  struct Call {
    float previous, now;
    bool forwards, relative, exit, reset;
  };
  explicit Probe(float d) : d(d) {}
  float duration() const override { return d; }
  void setRelativeTimePassed(float p, float t, bool f, bool a, bool x, bool r) override {
    // The braces fill Call by position. Four of its fields are bools, so reordering them there
    // would swap flags without a compile error.
    calls.push_back({p, t, f, a, x, r});
  }
  bool asApplyStateAt(ft::IApplyStateAt*& applier) override {
    // Reports that there is no state to apply, so applyStateAt on a timeline has nothing to call
    // here.
    applier = nullptr;
    return false;
  }
  float d;
  std::vector<Call> calls;
};

std::shared_ptr<TweenTimeline> CallbackAt(float at, Log& log) {
  // The callback has no length, so the extra second puts the timeline's end after it; with the
  // callback at 2 the end is 3. Without the delay, a move to 3 would be clamped to 2 and never
  // pass the callback.
  return TweenTimeline::builder()->insert(at, Recording(log)).appendDelay(1).build();
}

// Landing on 2 fires it and moving on to 3 does not fire it again; the way back logs a single "-".
// The second timeline turns round exactly on the callback, which must still give one call per
// direction.
TEST(TweenTimelineTests, CallbackFiresOnceEachWayAndAgainAtATurn) {
  Log log;
  auto timeline = CallbackAt(2, log);
  for (float t : {1.0f, 2.0f, 3.0f}) timeline->set_timePassed(t);
  EXPECT_EQ(log, (Log{"+"}));
  for (float t : {2.0f, 1.0f}) timeline->set_timePassed(t);
  EXPECT_EQ(log, (Log{"+", "-"}));

  Log turn;
  auto other = CallbackAt(2, turn);
  other->set_timePassed(2);
  other->set_timePassed(1);
  EXPECT_EQ(turn, (Log{"+", "-"}));
}

// A callback at 0 sits where the timeline already stands, so plain crossing logic could miss it.
// The first move forwards has to include it, and the next one must not.
TEST(TweenTimelineTests, FirstForwardMoveCallsATimeZeroCallbackWithZeroTimes) {
  auto probe = std::make_shared<Probe>(0);
  auto timeline = TweenTimeline::builder()->insert(0, probe).appendDelay(1).build();
  timeline->set_timePassed(0.5f);
  ASSERT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(probe->calls[0].previous, 0);
  EXPECT_EQ(probe->calls[0].now, 0);
  timeline->set_timePassed(0.7f);
  EXPECT_EQ(probe->calls.size(), 1u);
}

TEST(TweenTimelineTests, ClampsAndIgnoresMovesToTheSameTime) {
  auto probe = std::make_shared<Probe>(2);
  auto timeline = TweenTimeline::single(probe, 0);
  timeline->set_timePassed(0);
  EXPECT_TRUE(probe->calls.empty());
  timeline->set_timePassed(7);
  EXPECT_EQ(timeline->timePassed(), 2);
  timeline->set_timePassed(-5);
  EXPECT_EQ(timeline->timePassed(), 0);
  timeline->set_timePassed(1);
  // NaN ends up as 0 although the time was 1, so it cannot stick in the stored time and spoil
  // later comparisons.
  timeline->set_timePassed(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(timeline->timePassed(), 0);
  // An empty timeline has zero length; the result is 0, not the NaN that 0 / 0 would give.
  EXPECT_EQ(TweenTimeline::empty()->timePassedPercentage(), 0);
}

// One jump from 0 to 3 covers both elements. The late one starts at 1, so its previous time is 0 -
// 1 = -1, left unclamped, and its new time is 2, exactly its end, which is no exit. The early one
// ends at 0.5: its new time is held there and the exit flag is set because the move went beyond
// it.
TEST(TweenTimelineTests, JumpPassesUnclampedPreviousTimeAndExitFlags) {
  auto early = std::make_shared<Probe>(0.5f);
  auto late = std::make_shared<Probe>(2);
  auto timeline = TweenTimeline::builder()->insert(1, late).insert(0, early).build();
  timeline->set_timePassed(3);
  ASSERT_EQ(late->calls.size(), 1u);
  EXPECT_EQ(late->calls[0].previous, -1);
  EXPECT_EQ(late->calls[0].now, 2);
  EXPECT_FALSE(late->calls[0].exit);
  ASSERT_EQ(early->calls.size(), 1u);
  EXPECT_EQ(early->calls[0].now, 0.5f);
  EXPECT_TRUE(early->calls[0].exit);
  EXPECT_TRUE(early->calls[0].relative);
}

// Elements are ordered by start time, and a and c, both at 2, keep the order they were inserted
// in.
TEST(TweenTimelineTests, BuilderSortsStablyAndTracksTheEnd) {
  auto a = std::make_shared<Probe>(1), b = std::make_shared<Probe>(1), c = std::make_shared<Probe>(1);
  auto timeline = TweenTimeline::builder()->insert(2, a).insert(0, b).insert(2, c).build();
  ASSERT_EQ(timeline->effects().size(), 3u);
  EXPECT_EQ(timeline->effects()[0].element, b);
  EXPECT_EQ(timeline->effects()[1].element, a);
  EXPECT_EQ(timeline->effects()[2].element, c);

  auto builder = TweenTimeline::builder();
  float endsAt = 0;
  // append starts the element at the current total (1) and writes the new end, 1 + 2 = 3, into the
  // out parameter.
  builder->appendDelay(1).append(std::make_shared<Probe>(2), endsAt);
  EXPECT_EQ(endsAt, 3);
  EXPECT_EQ(builder->totalDuration(), 3);
  EXPECT_EQ(builder->effects()[0].startsAt, 1);
  // An empty option adds nothing, so callers can append an optional element without a check.
  builder->append(Quillon::Services::Functional::Option<std::shared_ptr<ft::TweenTimelineElement>>());
  EXPECT_EQ(builder->effects().size(), 1u);
  EXPECT_NE(builder->build(), builder->build());

  const std::vector<std::shared_ptr<ft::TweenTimelineElement>> two = {std::make_shared<Probe>(1),
                                                                       std::make_shared<Probe>(2)};
  // One after the other the lengths add up to 3; side by side the longest, 2, decides.
  EXPECT_EQ(TweenTimeline::sequential(two)->build()->duration(), 3);
  EXPECT_EQ(TweenTimeline::parallel(two)->build()->duration(), 2);
  const std::vector<std::shared_ptr<ft::ITweenTimeline>> timelines = {TweenTimeline::single(std::make_shared<Probe>(1)),
                                                                       TweenTimeline::single(std::make_shared<Probe>(1))};
  EXPECT_EQ(TweenTimeline::withGrowingDelay(timelines, 0.5f)->build()->effects()[1].startsAt, 0.5f);
}

TEST(TweenTimelineTests, ResetToStartSetsAbsoluteTweenersAndSkipsRelativeOnes) {
  auto absolute = std::make_shared<Box>(), relative = std::make_shared<Box>();
  Log log;
  auto timeline = TweenTimeline::builder()
                      ->insert(0, FloatTweener(absolute, 0, 10, 1))
                      .insert(0, FloatTweener(relative, 0, 10, 1, true))
                      .insert(1, Recording(log))
                      .build();
  timeline->set_timePassed(1);
  EXPECT_FLOAT_EQ(absolute->value, 10);
  EXPECT_FLOAT_EQ(relative->value, 10);
  // The absolute box returns to its start value. The relative one keeps its 10, since a relative
  // tweener only adds differences and has no known start to write. The callback does fire
  // backwards during the reset.
  Exts::resetAllElementsToStart(timeline);
  EXPECT_FLOAT_EQ(absolute->value, 0);
  EXPECT_FLOAT_EQ(relative->value, 10);
  EXPECT_EQ(log, (Log{"+", "-"}));
  EXPECT_EQ(timeline->timePassed(), 0);
  Exts::resetAllElementsToEnd(timeline);
  EXPECT_FLOAT_EQ(absolute->value, 10);
}

TEST(TweenTimelineTests, ApplyStateAtLeavesTimeAndDirection) {
  auto box = std::make_shared<Box>();
  auto timeline = TweenTimeline::builder()->insert(1, FloatTweener(box, 0, 10, 2)).insert(0, std::make_shared<Probe>(3)).build();
  // The tweener starts at 1, so timeline time 2 is local time 1 of 2, giving 5. The Probe has no
  // state and is passed over.
  timeline->applyStateAt(2);
  EXPECT_FLOAT_EQ(box->value, 5);
  EXPECT_EQ(timeline->timePassed(), 0);
  EXPECT_FALSE(timeline->lastDirectionWasForwards());
  Exts::applyAtEnd(timeline);
  EXPECT_FLOAT_EQ(box->value, 10);
}

TEST(TweenTimelineTests, ReversedMirrorsTimeStateAndMoves) {
  auto box = std::make_shared<Box>();
  std::shared_ptr<ft::ITweenTimeline> timeline = TweenTimeline::single(FloatTweener(box, 0, 10, 2));
  auto reversed = Exts::reversed(timeline);
  EXPECT_EQ(Exts::reversed(reversed), timeline);
  // The inner timeline stands at 0, so its mirror stands at its end: 2 - 0 = 2.
  EXPECT_EQ(reversed->timePassed(), 2);
  reversed->applyStateAt(0);
  EXPECT_FLOAT_EQ(box->value, 10);
  // Reversed time 0.5 is inner time 2 - 0.5 = 1.5, and 1.5 of 2 seconds gives 7.5. The update
  // below adds 0.5 on the reversed side, which takes the inner time down to 1.
  reversed->set_timePassed(0.5f);
  EXPECT_FLOAT_EQ(timeline->timePassed(), 1.5f);
  EXPECT_FLOAT_EQ(box->value, 7.5f);
  Exts::update(reversed, 0.5f);
  EXPECT_FLOAT_EQ(box->value, 5);
  // With zero length, start and end are the same time, so both checks hold.
  EXPECT_TRUE(Exts::isAtZero(TweenTimeline::empty()));
  EXPECT_TRUE(Exts::isAtDuration(TweenTimeline::empty()));
}

}  // namespace
