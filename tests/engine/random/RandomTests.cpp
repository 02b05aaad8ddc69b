/*
 * Pins down the random generator: the exact sequence for a seed, how many words a draw uses, and
 * the ends and evenness of its ranges. The generator's state belongs to the current context, so
 * the fixture holds a ScopedContext and some tests nest another to show that the two do not
 * disturb each other. Several tests set the state by hand to force the lowest or highest draw.
 */
#include "engine/random/Random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"

namespace Engine {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class RandomTest : public ::testing::Test {
  ScopedContext context_;  // each test starts from the default seed
};

TEST_F(RandomTest, SeededSequencesRepeat) {
  Random::InitState(12345);
  // xorshift128 words of seed 12345, low 24 bits over 2^24 - 1: the sequence golden runs rely on.
  EXPECT_FLOAT_EQ(4922860 / 16777215.0f, Random::value());
  EXPECT_FLOAT_EQ(15934668 / 16777215.0f, Random::value());
  // Taken after two draws, so restoring it must give the third again. The extra draw before the
  // restore ensures that the state really has moved on.
  Random::State saved = Random::state();
  float third = Random::value();
  EXPECT_FLOAT_EQ(4467071 / 16777215.0f, third);
  Random::value();
  Random::set_state(saved);
  EXPECT_EQ(third, Random::value());
}

TEST_F(RandomTest, EveryDrawMovesTheOneSequence) {
  Random::InitState(7);
  Random::value();
  float second = Random::value();
  Random::InitState(7);
  // Zero is the sole possible result, yet a word is still drawn. Skipping it for such ranges would
  // shift every later value of a seeded run.
  Random::Range(0, 1);  // one word, like value()
  EXPECT_EQ(second, Random::value());
}

TEST_F(RandomTest, AFreshContextStartsFromTheDefaultSeed) {
  Random::InitState(Random::kDefaultSeed);
  Random::State expected = Random::state();
  // Moves the outer sequence away from the default, so the inner context cannot match by merely
  // sharing it.
  Random::InitState(99);
  {
    ScopedContext inner;
    EXPECT_EQ(expected, Random::state());
    Random::value();
  }
  Random::State outer = Random::state();
  Random::InitState(99);
  EXPECT_EQ(Random::state(), outer);  // the inner context's draws did not touch the outer sequence
}

TEST_F(RandomTest, FloatRangesReachBothEnds) {
  // The next word depends on the first and last elements of the state. With both zero it is zero,
  // and the 1 merely keeps the state from being all zero, which set_state refuses.
  Random::set_state({0, 1, 0, 0});  // the next word is 0
  EXPECT_EQ(0.0f, Random::value());
  // Traced in 32 bits: D51057 xor itself shifted left by 11 gives A857A857, and that xor itself
  // shifted right by 8 gives A8FFFFFF, whose low 24 bits are all ones.
  Random::set_state({0xD51057, 1, 0, 0});  // the next word has its low 24 bits set
  EXPECT_EQ(1.0f, Random::value());
  Random::set_state({0, 1, 0, 0});
  EXPECT_EQ(0.1f, Random::Range(0.1f, 0.7f));
  Random::set_state({0xD51057, 1, 0, 0});
  // The comparison is exact, so rounding in the interpolation may not land just beside the upper
  // end.
  EXPECT_EQ(0.7f, Random::Range(0.1f, 0.7f));
  Random::set_state({0xD51057, 1, 0, 0});
  // The width of this range is beyond the largest float, so computing maximum minus minimum would
  // give infinity.
  EXPECT_EQ(std::numeric_limits<float>::max(),
            Random::Range(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
  for (int i = 0; i < 1000; ++i) {
    // Reversed ends are accepted and cover the same interval.
    float r = Random::Range(5.0f, -3.0f);
    ASSERT_GE(r, -3.0f);
    ASSERT_LE(r, 5.0f);
  }
}

TEST_F(RandomTest, IntRangesExcludeTheMaximum) {
  struct Case {
    int32_t a, b;
    std::set<int32_t> values;
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}},
      {3, 0, {1, 2, 3}},  // b < a: (b, a]
      {5, 5, {5}},
      {0, 1, {0}},
      {-2, 1, {-2, -1, 0}},
      {kMax - 1, kMax, {kMax - 1}},
      {kMin, kMin + 2, {kMin, kMin + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    std::set<int32_t> seen;
    // With three values at most, 300 draws practically cannot miss one, and the fixed default seed
    // makes the outcome the same on every run.
    for (int i = 0; i < 300; ++i) seen.insert(Random::Range(c.a, c.b));
    EXPECT_EQ(c.values, seen);
  }
}

TEST_F(RandomTest, ExtremeIntRangesNeitherOverflowNorBias) {
  for (int i = 0; i < 2000; ++i) {
    ASSERT_NE(kMax, Random::Range(kMin, kMax));
    // With the ends reversed the second argument is still the excluded one, which here is the
    // minimum.
    ASSERT_NE(kMin, Random::Range(kMax, kMin));
  }
  // Span 3·2^30: plain modulo would put half the draws into the first third.
  const int32_t top = static_cast<int32_t>(int64_t{kMin} + (int64_t{3} << 30));
  // The range runs from -2^31 to 2^30. Of the 2^32 possible words, the 2^30 left over after one
  // full span would fold onto this first third and give it two parts in four.
  const int32_t firstThird = kMin + (1 << 30);
  int low = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    int32_t r = Random::Range(kMin, top);
    ASSERT_LT(r, top);
    if (r < firstThird) ++low;
  }
  // Chance moves the share by about 0.003, so 0.02 leaves ample room while a biased share near 0.5
  // fails clearly.
  EXPECT_NEAR(1.0 / 3.0, static_cast<double>(low) / draws, 0.02);
}

TEST_F(RandomTest, GeometricDraws) {
  Vector3 sphereSum, ballSum;
  for (int i = 0; i < 4000; ++i) {
    // The small allowance is for rounding in the length, not for points outside the circle.
    ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    Vector3 onSphere = Random::onUnitSphere();
    ASSERT_NEAR(1.0f, onSphere.magnitude(), 1e-5f);
    sphereSum += onSphere;
    Vector3 inBall = Random::insideUnitSphere();
    ASSERT_LE(inBall.magnitude(), 1.0f + 1e-6f);
    ballSum += inBall;
    Quaternion q = Random::rotation();
    ASSERT_NEAR(1.0f, std::sqrt(Quaternion::Dot(q, q)), 1e-5f);
  }
  EXPECT_LT((sphereSum / 4000.0f).magnitude(), 0.05f);  // centred: no direction preferred
  EXPECT_LT((ballSum / 4000.0f).magnitude(), 0.05f);
}

TEST_F(RandomTest, ColorHsvStaysInItsRanges) {
  for (int i = 0; i < 200; ++i) {
    // Saturation zero makes the three channels equal to the drawn brightness. Alpha is 1 when no
    // alpha range is given.
    Color grey = Random::ColorHSV(0, 1, 0, 0, 0.2f, 0.4f);
    ASSERT_EQ(grey.r, grey.g);
    ASSERT_EQ(grey.g, grey.b);
    ASSERT_GE(grey.r, 0.2f - 1e-6f);
    ASSERT_LE(grey.r, 0.4f + 1e-6f);
    ASSERT_EQ(1.0f, grey.a);
    Color translucent = Random::ColorHSV(0, 1, 1, 1, 1, 1, 0.25f, 0.5f);
    ASSERT_GE(translucent.a, 0.25f);
    ASSERT_LE(translucent.a, 0.5f);
    // With saturation and brightness both 1, the strongest channel is exactly 1 whatever the hue.
    ASSERT_EQ(1.0f, translucent.maxColorComponent());
  }
}

// From an all-zero state xorshift yields zero for ever, so set_state logs an error and leaves the
// sequence as it was.
TEST_F(RandomTest, AnAllZeroStateIsRefused) {
  auto sink = std::make_shared<CaptureSink>();
  auto saved = Console::sinks();
  Console::SetSinks({sink});
  Random::InitState(3);
  Random::State before = Random::state();
  Random::set_state({});
  Console::SetSinks(saved);
  EXPECT_EQ(before, Random::state());
  EXPECT_TRUE(sink->Contains(ConsoleLevel::Error, "all-zero state"));
}

TEST_F(RandomTest, EntropySeedCanBePinnedPerContext) {
  Random::PinEntropySeed(1234);
  EXPECT_EQ(1234, Random::EntropySeed());
  EXPECT_EQ(1234, Random::EntropySeed());
  Random::State before = Random::state();
  {
    ScopedContext inner;
    Random::PinEntropySeed(77);
    EXPECT_EQ(77, Random::EntropySeed());
  }
  EXPECT_EQ(1234, Random::EntropySeed());
  EXPECT_EQ(before, Random::state());  // entropy never moves the engine's sequence
  // Removes the pin. Five seeds need not all differ, so more than one distinct value is enough.
  Random::PinEntropySeed(std::nullopt);
  std::set<int32_t> seeds;
  for (int i = 0; i < 5; ++i) seeds.insert(Random::EntropySeed());
  EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
}  // namespace Engine
