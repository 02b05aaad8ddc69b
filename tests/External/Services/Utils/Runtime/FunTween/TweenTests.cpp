/*
 * Checks single tweens, the tweeners that write them into a Box, the arithmetic ops behind them,
 * and callbacks. Elements are driven by hand, without a timeline: setRelativeTimePassed takes the
 * previous time, the new time, the direction, whether relative effects apply, and the exit and
 * reset flags, while applyStateAt takes one time. Expected values come from short linear tweens,
 * so a slip in sign, rounding or clamping shows up as a wrong number. The negative duration test
 * uses the world fixture because it reads the console.
 */
#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/TweenStatic.hpp"
#include "TestSupport.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using namespace FunTweenTesting;
using ft::Eases;
using ft::TweenOps::tween;

using TweenTest = Engine::Testing::WorldTest;

// With no length to divide by, the direction picks the value: forwards gives the end (3),
// backwards the start (1), whatever the two times are. evalAt has no direction, so time 0 counts
// as finished and -1 as not yet started.
TEST(TweenTests, ZeroLengthTweensJumpByDirection) {
  auto absolute = tween(ft::TweenOps::float_, 1.0f, 3.0f, false, Eases::linear, 0);
  EXPECT_EQ(absolute->eval(5, 7, true), 3);
  EXPECT_EQ(absolute->eval(5, 7, false), 1);
  auto relative = tween(ft::TweenOps::float_, 1.0f, 3.0f, true, Eases::linear, 0);
  // A relative jump forwards and one backwards must cancel out, or a target would drift each time
  // it is played back and forth.
  EXPECT_EQ(relative->eval(0, 0, true) + relative->eval(0, 0, false), 0);
  EXPECT_EQ(absolute->evalAt(0), 3);
  EXPECT_EQ(absolute->evalAt(-1), 1);
}

// Each call adds value(now) - value(previous) to whatever the box holds, so two halves of 5 make
// 10. From -0.1 to 0.1 the values are -1 and 1, which adds 2: times before the start are
// extrapolated, not clamped.
TEST(TweenTests, RelativeTweenAddsDifferencesIncludingExtrapolation) {
  auto box = std::make_shared<Box>();
  auto tweener = FloatTweener(box, 0, 10, 1, true);
  tweener->setRelativeTimePassed(0, 0.5f, true, true, false, false);
  EXPECT_FLOAT_EQ(box->value, 5);
  tweener->setRelativeTimePassed(0.5f, 1, true, true, false, false);
  EXPECT_FLOAT_EQ(box->value, 10);
  box->value = 0;
  tweener->setRelativeTimePassed(-0.1f, 0.1f, true, true, false, false);
  EXPECT_FLOAT_EQ(box->value, 2);
  // Without relative effects it does nothing, and it has no state to apply.
  tweener->setRelativeTimePassed(0, 1, true, false, false, false);
  tweener->applyStateAt(1);
  EXPECT_FLOAT_EQ(box->value, 2);
}

TEST(TweenTests, AbsoluteTweenerWritesOnEveryCallAndAppliesState) {
  auto box = std::make_shared<Box>();
  auto tweener = FloatTweener(box, 0, 10, 2);
  tweener->setRelativeTimePassed(0, 1, true, false, false, false);
  EXPECT_FLOAT_EQ(box->value, 5);
  // Time 4 on a 2s tween is twice its length, hence 20.
  tweener->applyStateAt(4);  // not clamped
  EXPECT_FLOAT_EQ(box->value, 20);
  ft::IApplyStateAt* applier = nullptr;
  EXPECT_TRUE(tweener->asApplyStateAt(applier));
  EXPECT_EQ(applier, tweener.get());
  EXPECT_EQ(tweener->ToString(), "Tweener[on Box, Tween[from 0 to 10 over 2s]]");
  EXPECT_EQ(FloatTweener(box, 0, 1, 1, true)->ToString(), "Tweener[relative on Box, Tween[from 0 to 1 over 1s]]");
}

TEST(TweenTests, IntegerOpsRoundFloorAndCeil) {
  // Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2. Rounding halves up would give 1
  // for the first.
  EXPECT_EQ(ft::TweenOps::intRounded.lerp(0, 1, 0.5f), 0);
  EXPECT_EQ(ft::TweenOps::intRounded.lerp(0, 1, 1.5f), 2);
  EXPECT_EQ(ft::TweenOps::intRounded.lerp(0, 1, 0.6f), 1);
  EXPECT_EQ(ft::TweenOps::intFloored.lerp(0, 1, 0.99f), 0);
  EXPECT_EQ(ft::TweenOps::intCeiled.lerp(0, 1, 0.01f), 1);
  EXPECT_EQ(ft::TweenOps::intRounded.diff(5, 3), 2);
}

TEST(TweenTests, VectorColourAndRotationOps) {
  EXPECT_EQ(ft::TweenOps::vector3.lerp(Engine::Vector3(0, 0, 0), Engine::Vector3(2, 4, 6), 0.5f),
            Engine::Vector3(1, 2, 3));
  // diff is the first argument minus the second, per channel; for alpha, 1 - 0.25 = 0.75.
  EXPECT_EQ(ft::TweenOps::color.diff(Engine::Color(1, 1, 1, 1), Engine::Color(0.5f, 0, 1, 0.25f)),
            Engine::Color(0.5f, 1, 0, 0.75f));
  const auto q = Engine::Quaternion::Euler(Engine::Vector3(0, 90, 0));
  const auto d = ft::TweenOps::quaternion.diff(q, q);
  EXPECT_NEAR(d.w, 1, 1e-6);
  const auto half = ft::TweenOps::quaternion.lerp(Engine::Quaternion::identity, q, 0.5f);
  EXPECT_NEAR(half.eulerAngles().y, 45, 1e-3);
}

struct IntNumeric final : ft::TweenOps::Numeric<int32_t> {
  int32_t add(const int32_t& a, const int32_t& b) const override { return a + b; }
  int32_t subtract(const int32_t& a, const int32_t& b) const override { return a - b; }
  // The cast drops the fraction, so this numeric truncates towards zero instead of rounding.
  int32_t multiply(const int32_t& a, float y) const override { return static_cast<int32_t>(static_cast<float>(a) * y); }
};

TEST(TweenTests, OpsFromNumericAndIdentityEquality) {
  auto ops = ft::TweenOps::fromNumeric<int32_t>(std::make_shared<IntNumeric>());
  // 2 + (12 - 2) * 0.5 = 7, using nothing but the three operations above.
  EXPECT_EQ(ops.lerp(2, 12, 0.5f), 7);
  EXPECT_EQ(ops.diff(2, 12), -10);
  const auto copy = ops;
  EXPECT_TRUE(copy == ops);
  EXPECT_FALSE(ops == ft::TweenOps::intRounded);
  auto hand = ft::TweenStatic::ops<float>([](const float& s, const float&, float) { return s; },
                                          [](const float& a, const float&) { return a; });
  EXPECT_EQ(hand.lerp(3, 4, 0.5f), 3);
}

TEST_F(TweenTest, NegativeDurationBecomesZeroWithAWarning) {
  auto t = tween(ft::TweenOps::float_, 0.0f, 1.0f, false, Eases::linear, -1);
  EXPECT_EQ(t->duration(), 0);
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Warning), 1);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "Got tween duration < 0, forcing to 0!"));
  EXPECT_EQ(t->ToString(), "Tween[from 0 to 1 over 0s]");
}

// The first call goes from 5 to 5 and the second from 0 to 0, so a callback needs no movement to
// fire; the direction flag alone decides what is logged. The forwards variant ignores the
// backwards call and runs once.
TEST(TweenTests, CallbacksFireEveryCallAndForwardsOnlyForwards) {
  std::vector<std::string> log;
  auto callback = Recording(log);
  callback->setRelativeTimePassed(5, 5, false, false, true, true);
  callback->setRelativeTimePassed(0, 0, true, false, false, false);
  int forwardRuns = 0;
  auto forwardsOnly = ft::TweenCallback::forwards([&] { ++forwardRuns; });
  forwardsOnly->setRelativeTimePassed(0, 0, false, true, false, false);
  forwardsOnly->setRelativeTimePassed(0, 0, true, true, false, false);
  EXPECT_EQ(log, (std::vector<std::string>{"-", "+"}));
  EXPECT_EQ(forwardRuns, 1);
  ft::IApplyStateAt* applier = nullptr;
  EXPECT_FALSE(callback->asApplyStateAt(applier));
  EXPECT_EQ(callback->duration(), 0);
}

}  // namespace
