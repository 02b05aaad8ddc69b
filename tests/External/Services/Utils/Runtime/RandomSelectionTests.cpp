/*
 * Checks random picks from lists, uniform and weighted, and then two conversions, string
 * truncation and seconds to a time span. The picks draw from the engine's global generator, so a
 * test can seed it, pick, seed it again and repeat the same draw by hand. Elsewhere many draws are
 * gathered in a set that must hold exactly the reachable indexes.
 */
#include "External/Services/Utils/Runtime/Extensions.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/context/ScopedContext.hpp"
#include "engine/random/Random.hpp"

namespace {

namespace Utils = Quillon::Services::Utils;

float Itself(float w) { return w; }

class RandomSelectionTests : public ::testing::Test {
 protected:
  Engine::ScopedContext context_;
};

TEST_F(RandomSelectionTests, UniformPicksDrawTheEngineGenerator) {
  const std::vector<std::string> items{"a", "b", "c"};
  Engine::Random::InitState(4);
  std::string item = Utils::Extensions::RandomItem(items);
  Engine::Random::InitState(4);
  // Range for integers leaves out its upper bound, so 0 to 3 covers the three indexes 0, 1 and 2.
  EXPECT_EQ(items[static_cast<size_t>(Engine::Random::Range(0, 3))], item);

  const std::vector<int32_t> empty;
  Engine::Random::State before = Engine::Random::state();
  EXPECT_TRUE(Utils::Extensions::RandomItemSafe(empty).isNone());
  EXPECT_EQ(before, Engine::Random::state()) << "no draw for an empty list";
  // Index 0 comes back even though the list has no item there, so a caller must check for an empty
  // list before using it.
  EXPECT_EQ(0, Utils::Extensions::RandomItemIndex(empty));
  EXPECT_THROW(Utils::Extensions::RandomItem(empty), Support::ArgumentOutOfRangeException);
  EXPECT_EQ(7, Utils::Extensions::RandomItemSafe(std::vector<int32_t>{7}).unsafeGet());
}

TEST_F(RandomSelectionTests, WeightedPicksSkipZeroWeightsAndTakeTheEarlierItemOnABoundary) {
  const std::vector<float> weights{1, 0, 3};
  std::set<int32_t> seen;
  // Index 2 has weight 3 of 4 and index 0 has 1 of 4, so 300 draws are practically sure to show
  // both.
  for (int i = 0; i < 300; ++i) seen.insert(Utils::Extensions::RandomWeightedIndexSafe(weights, Itself).unsafeGet());
  EXPECT_EQ((std::set<int32_t>{0, 2}), seen);
  // Replay the draw: r in [0, 1] gives 0, in (1, 4] gives 2.
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    float r = Engine::Random::Range(0.0f, 4.0f);
    Engine::Random::InitState(seed);
    EXPECT_EQ(r <= 1 ? 0 : 2, Utils::Extensions::RandomWeightedIndex(weights, Itself)) << r;
  }
  EXPECT_EQ(5.0f, Utils::Extensions::RandomWeighted(std::vector<float>{5}, Itself));
  EXPECT_EQ(3.0f, Utils::Extensions::RandomWeightedSafe(std::vector<float>{0, 3}, Itself).unsafeGet());
}

TEST_F(RandomSelectionTests, AllZeroWeightsFallBackToAUniformIndex) {
  const std::vector<float> zeros{0, 0, 0};
  EXPECT_TRUE(Utils::Extensions::RandomWeightedIndexSafe(zeros, Itself).isNone());
  EXPECT_TRUE(Utils::Extensions::RandomWeightedSafe(zeros, Itself).isNone());
  std::set<int32_t> seen;
  // This variant answers with an index where the Safe one gives None, and with all weights zero
  // each index can come up.
  for (int i = 0; i < 200; ++i) seen.insert(Utils::Extensions::RandomWeightedIndex(zeros, Itself));
  EXPECT_EQ((std::set<int32_t>{0, 1, 2}), seen);

  const std::vector<float> empty;
  int32_t calls = 0;
  auto counted = [&calls](float w) { return ++calls, w; };
  EXPECT_TRUE(Utils::Extensions::RandomWeightedIndexSafe(empty, counted).isNone());
  EXPECT_EQ(0, calls);
  EXPECT_THROW(Utils::Extensions::RandomWeighted(empty, Itself), Support::ArgumentOutOfRangeException);
}

TEST(RandomSelectionConversionsTests, TruncateCutsCodeUnitsAndSecondsRoundHalfAwayFromZero) {
  EXPECT_EQ("abc", Utils::Extensions::Truncate("abcdef", 3));
  EXPECT_EQ("abc", Utils::Extensions::Truncate("abc", 3));
  EXPECT_EQ("", Utils::Extensions::Truncate("", -4));
  // The accented letter is two bytes in UTF-8 yet counts as one unit here, so a limit of 2 keeps
  // three bytes.
  EXPECT_EQ("h\xC3\xA9", Utils::Extensions::Truncate("h\xC3\xA9llo", 2));
  EXPECT_THROW(Utils::Extensions::Truncate("abc", -1), Support::ArgumentOutOfRangeException);

  EXPECT_EQ(Support::TimeSpan::FromMilliseconds(1500), Utils::Extensions::ToTimeSpanSeconds(1.5f));
  // 0.0625 s is 62.5 ms, which rounds to 63, and the negative value mirrors it to -63.
  EXPECT_EQ(63 * Support::TimeSpan::TicksPerMillisecond, Utils::Extensions::ToTimeSpanSeconds(0.0625f).Ticks());
  EXPECT_EQ(-63 * Support::TimeSpan::TicksPerMillisecond, Utils::Extensions::ToTimeSpanSeconds(-0.0625f).Ticks());
  EXPECT_EQ(0, Utils::Extensions::ToTimeSpanSeconds(0.0004f).Ticks());
  EXPECT_THROW(Utils::Extensions::ToTimeSpanSeconds(std::numeric_limits<float>::quiet_NaN()), Support::ArgumentException);
  EXPECT_THROW(Utils::Extensions::ToTimeSpanSeconds(std::numeric_limits<float>::max()), Support::OverflowException);
}

}  // namespace
