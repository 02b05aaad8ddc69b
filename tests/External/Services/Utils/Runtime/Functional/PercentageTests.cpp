/*
 * Exercises a percentage stored as a fraction, where 0.25 means 25%, with setters and text that
 * work on the value times a hundred. Arithmetic and ordering use the fraction directly and do not
 * clamp it to the range 0 to 1. The later tests fix the treatment of NaN and signed zero, the
 * number format, and the random draw made against the fraction.
 */
#include "External/Services/Utils/Runtime/Functional/Percentage.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/context/ScopedContext.hpp"
#include "engine/random/Random.hpp"

namespace {

using Quillon::Services::Functional::Percentage;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(PercentageTests, HoldsAFractionAndShowsItTimesAHundred) {
  Percentage p(0.25f);
  EXPECT_EQ(p.value(), 0.25f);
  EXPECT_EQ(p.value100(), 25.0f);
  // The setter divides by a hundred, so 40 is stored as 0.4.
  p.set_value100(40);
  EXPECT_EQ(p.value(), 0.4f);
  p.set_value100Slider(10);
  EXPECT_EQ(p.value100(), 10.0f);
  EXPECT_EQ(p.value(), 0.1f);
  EXPECT_EQ(Percentage().value(), 0.0f);
}

TEST(PercentageTests, ArithmeticAndOrderWorkOnTheFractionsWithoutClamping) {
  // These fractions are exact in binary, so the sum 1.25 can be compared without a tolerance.
  EXPECT_EQ((Percentage(0.75f) + Percentage(0.5f)).value(), 1.25f);
  EXPECT_EQ((Percentage(0.25f) - Percentage(0.5f)).value(), -0.25f);
  EXPECT_TRUE(Percentage(0.2f) < Percentage(0.3f));
  EXPECT_TRUE(Percentage(0.3f) >= Percentage(0.3f));
  EXPECT_FALSE(Percentage(0.3f) > Percentage(0.3f));
}

TEST(PercentageTests, NaNEqualsNaNButIsUnorderedAndZerosAreOne) {
  // Negation gives the second NaN a different sign bit, which equality and the hash must both
  // ignore.
  Percentage a(kNaN), b(-kNaN);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a < b || a > b || a <= b || a >= b);
  EXPECT_FALSE(a != b);

  EXPECT_TRUE(Percentage(0.0f) == Percentage(-0.0f));
  // A zero of either sign adds nothing to the seed 6749, as equal values must hash alike.
  EXPECT_EQ(Percentage(-0.0f).GetHashCode(), 6749);
  EXPECT_EQ(Percentage(0.5f).GetHashCode(), 6749 ^ std::bit_cast<int32_t>(0.5f));
  EXPECT_EQ(Percentage(kNaN).GetHashCode(), 6749 ^ 0x7F800000);
  EXPECT_FALSE(Percentage(0.5f) == Percentage(0.25f));
}

TEST(PercentageTests, PrintsTheGeneralFormWithSevenSignificantDigits) {
  // The text shows the fraction times a hundred: a third gives 33.33334, and 1e6 becomes 1E+08
  // because it needs more than seven digits.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.5f, "50%"},
      {0.125f, "12.5%"},
      {0.1f, "10%"},
      {1.0f / 3.0f, "33.33334%"},
      {-0.25f, "-25%"},
      {1.5e-7f, "1.5E-05%"},
      {1e6f, "1E+08%"},
      {123456.7f, "1.234567E+07%"},
      {0.0f, "0%"},
      {kNaN, "NaN%"},
      {kInfinity, "Infinity%"},
  };
  for (const auto& [fraction, text] : cases) EXPECT_EQ(Percentage(fraction).ToString(), text) << fraction;
}

TEST(PercentageTests, RandomChanceDrawsOnceAgainstTheFraction) {
  Engine::ScopedContext context;
  // Repeated because a single draw could give the expected answer by luck. A comparison with NaN
  // is false, so it acts like a zero chance.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(Percentage(0.0f).checkRandomChance());
    EXPECT_FALSE(Percentage(kNaN).checkRandomChance());
    EXPECT_TRUE(Percentage(2.0f).checkRandomChance());
  }
  Engine::Random::InitState(7);
  std::vector<bool> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(Percentage(0.5f).checkRandomChance());
  // The same seed replays the same numbers. Had a check drawn more or fewer than one value, the
  // two sequences would drift apart.
  Engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(draws[i], Engine::Random::value() < 0.5f) << i;
}

}  // namespace
