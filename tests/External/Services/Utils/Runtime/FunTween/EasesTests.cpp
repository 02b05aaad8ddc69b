/*
 * Checks the easing functions by value: the standard ones at both ends, at branch points and
 * outside 0 to 1, then the punch eases, which swing around zero with shrinking targets and come to
 * rest there. It also settles when two eases compare equal.
 */
#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Fablet::engine::Tween::fun_tween::Ease;
using Fablet::engine::Tween::fun_tween::Eases;

TEST(EasesTests, EveryStandardEaseMapsTheEndsToThemselves) {
  const std::vector<Ease> all = {
      Eases::linear,       Eases::quadIn,     Eases::quadOut,     Eases::quadInOut,    Eases::cubicIn,
      Eases::cubicOut,     Eases::cubicInOut, Eases::quartIn,     Eases::quartOut,     Eases::quartInOut,
      Eases::quintIn,      Eases::quintOut,   Eases::quintInOut,  Eases::sineIn,       Eases::sineOut,
      Eases::sineInOut,    Eases::circularIn, Eases::circularOut, Eases::circularInOut, Eases::expoIn,
      Eases::expoOut,      Eases::expoInOut,  Eases::elasticIn,   Eases::elasticOut,   Eases::elasticInOut,
      Eases::backIn,       Eases::backOut,    Eases::backInOut,   Eases::bounceIn,     Eases::bounceOut,
      Eases::bounceInOut};
  // Guards the hand-written list, since an ease left out of it would otherwise go untested.
  ASSERT_EQ(all.size(), 31u);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_NEAR(all[i](0), 0, 1e-3) << i;
    EXPECT_NEAR(all[i](1), 1, 1e-3) << i;
  }
}

TEST(EasesTests, ExactValuesAndBranches) {
  EXPECT_EQ(Eases::quadInOut(0.5f), 0.5f);
  // Exact on purpose: the usual formula 2^(10(t - 1)) gives about 0.00098 at 0, which the 1e-3
  // tolerance of the test above would let through.
  EXPECT_EQ(Eases::expoIn(0), 0.0f);
  EXPECT_EQ(Eases::expoOut(1), 1.0f);
  EXPECT_EQ(Eases::expoInOut(0), 0.0f);
  EXPECT_EQ(Eases::expoInOut(1), 1.0f);
  EXPECT_FLOAT_EQ(Eases::cubicInOut(0.25f), 4 * 0.25f * 0.25f * 0.25f);
  // The expected value works out to 2.26875 - 4.95 + 3.4 = 0.71875.
  EXPECT_FLOAT_EQ(Eases::bounceOut(0.5f), 363 / 40.0f * 0.25f - 99 / 10.0f * 0.5f + 17 / 5.0f);
  EXPECT_EQ(Eases::HALF_PI, 1.5707964f);
}

TEST(EasesTests, OvershootingEasesLeaveTheRangeAndInputsExtrapolate) {
  EXPECT_LT(Eases::backIn(0.2f), 0);
  EXPECT_GT(Eases::backOut(0.8f), 1);
  EXPECT_GT(Eases::elasticOut(0.1f), 1);
  // Inputs are not clamped, so a time of 2 passes straight through and quadIn squares -2 to 4.
  EXPECT_EQ(Eases::linear(2), 2);
  EXPECT_EQ(Eases::quadIn(-2), 4);
}

TEST(EasesTests, PunchSwingsThroughItsTargetsAndEndsAtZero) {
  const Ease punch = Eases::punch(10, 1);
  EXPECT_EQ(punch(0), 0);
  EXPECT_NEAR(punch(1), 0, 1e-6);
  // Segment ends: the cumulative lengths k(k+1)/110.
  const float targets[] = {1, -1, 0.9f, -0.8f, 0.7f, -0.6f, 0.5f, -0.4f, 0.3f, 0};
  float end = 0;
  for (int k = 0; k < 10; ++k) {
    // Each segment is 1/55 longer than the one before, and the ten add up to 55/55. After three of
    // them the end is 6/55, where the target is 0.9.
    end += (k + 1) / 55.0f;
    EXPECT_NEAR(punch(end), targets[k], 1e-4) << k;
  }
}

TEST(EasesTests, PunchVariants) {
  const Ease noElasticity = Eases::punch(10, 0);
  EXPECT_NEAR(noElasticity(3 / 55.0f), 0, 1e-6);  // the first opposite swing is flat
  // Vibrato 0 and 1 behave like 2: two segments of 1/3 and 2/3, peaking at 1/3 and back at zero at
  // 1.
  for (int vibrato : {0, 1, 2}) {
    const Ease punch = Eases::punch(vibrato, 1);
    EXPECT_NEAR(punch(1 / 3.0f), 1, 1e-6) << vibrato;
    EXPECT_NEAR(punch(1), 0, 1e-6) << vibrato;
  }
  // Past the end the last segment runs backwards to the previous target.
  EXPECT_NEAR(Eases::punch(2, 1)(1 + 2 / 3.0f), 1, 1e-5);
  // Two calls with equal arguments make distinct eases, whereas a copy still equals its source.
  EXPECT_FALSE(Eases::punch(2, 1) == Eases::punch(2, 1));
  const Ease copy = noElasticity;
  EXPECT_TRUE(copy == noElasticity);
}

}  // namespace
