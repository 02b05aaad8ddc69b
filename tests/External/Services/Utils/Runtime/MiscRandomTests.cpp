/*
 * Checks the random helpers of Misc, together with its shuffle, splice, swap and date functions.
 * Range tests draw many times and check each result or the set of all results, while repeatability
 * is shown by reseeding and comparing. One seed governs strings, integers and floats alike, since
 * they draw on the engine's generator; the shuffle has a separate seed and must leave that
 * generator's state alone.
 */
#include "External/Services/Utils/Runtime/Misc.Random.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Misc.Memory.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using namespace std::chrono;

class MiscRandomTest : public Engine::Testing::WorldTest {};

TEST_F(MiscRandomTest, IntegerRangesIncludeTheUpperEndAndRandomLExcludesIt) {
  std::set<int32_t> inclusive, exclusive;
  // With uniform draws, 400 rounds make a missing value all but impossible: for one given value
  // out of five the chance is 0.8 to the power of 400, about 10 to the minus 39.
  for (int32_t i = 0; i < 400; ++i) {
    inclusive.insert(Misc::Random(3, 5));
    exclusive.insert(Misc::RandomL(5));
  }
  EXPECT_EQ(inclusive, (std::set<int32_t>{3, 4, 5}));
  EXPECT_EQ(exclusive, (std::set<int32_t>{0, 1, 2, 3, 4}));
}

// Including the upper end takes a bound one higher, which does not fit when that end is already
// the int32 maximum. The bound then stays put, so the maximum itself is not drawn and two values
// remain.
TEST_F(MiscRandomTest, TheIntegerUpperEndSaturatesAtTheMaximum) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (int32_t i = 0; i < 50; ++i) {
    const int32_t drawn = Misc::Random(kMax - 2, kMax);
    EXPECT_TRUE(drawn == kMax - 2 || drawn == kMax - 1) << drawn;
  }
}

TEST_F(MiscRandomTest, FloatDrawsStayInTheClosedRange) {
  for (int32_t i = 0; i < 200; ++i) {
    const float drawn = Misc::Random(-2.0f, 3.0f);
    EXPECT_GE(drawn, -2.0f);
    EXPECT_LE(drawn, 3.0f);
  }
}

TEST_F(MiscRandomTest, RandomStringUsesTheAlphabetWithoutZero) {
  EXPECT_EQ(Misc::RandomString(0), "");
  EXPECT_EQ(Misc::RandomString(-3), "");
  for (int32_t i = 0; i < 50; ++i) {
    const std::string text = Misc::RandomString(10);
    ASSERT_EQ(text.size(), 10u);
    EXPECT_EQ(text.find_first_not_of("qwertyuiopasdfghjklzxcvbnm123456789"), std::string::npos) << text;
  }
}

TEST_F(MiscRandomTest, TheSameTextSeedRepeatsInANewWorld) {
  Misc::RandomSeed("teddy");
  const std::string first = Misc::RandomString(12);
  const int32_t firstInt = Misc::Random(0, 1000000);
  Relaunch();
  Misc::RandomString(3);  // moves the sequence, which the reseed must undo
  Misc::RandomSeed("teddy");
  EXPECT_EQ(Misc::RandomString(12), first);
  // Drawn after the string both times, so a match shows that the sequence repeats beyond the first
  // call.
  EXPECT_EQ(Misc::Random(0, 1000000), firstInt);
  Misc::RandomSeed("doll");
  EXPECT_NE(Misc::RandomString(12), first);
}

TEST_F(MiscRandomTest, TheIntegerSeedReseedsTheEngineGenerator) {
  Misc::RandomSeed(42);
  const float first = Misc::Random(0.0f, 1.0f);
  Misc::RandomSeed(42);
  EXPECT_EQ(Misc::Random(0.0f, 1.0f), first);
}

TEST_F(MiscRandomTest, NormalsAreUnitOrInsideTheUnitBall) {
  for (int32_t i = 0; i < 100; ++i) {
    EXPECT_NEAR(Misc::RandomNormal2().magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Misc::RandomNormal3().magnitude(), 1.0f, 1e-5f);
    // With true the vector may lie anywhere inside the ball, so just the upper limit holds. The
    // 1e-5 allows for float rounding.
    EXPECT_LE(Misc::RandomNormal2(true).magnitude(), 1.0f + 1e-5f);
    EXPECT_LE(Misc::RandomNormal3(true).magnitude(), 1.0f + 1e-5f);
  }
}

TEST_F(MiscRandomTest, ShuffleKeepsTheElementsAndLeavesTheEngineSequenceAlone) {
  Engine::Random::PinEntropySeed(7);
  std::vector<int32_t> list{1, 2, 3, 4, 5, 6, 7, 8};
  const Engine::Random::State before = Engine::Random::state();
  std::vector<int32_t>& shuffled = Misc::Shuffle(list);
  // The list is shuffled in place, and the returned reference is the argument itself.
  EXPECT_EQ(&shuffled, &list);
  EXPECT_EQ(Engine::Random::state(), before);
  // Multisets ignore order, so any permutation passes, but a lost or doubled element does not.
  EXPECT_EQ(std::multiset<int32_t>(list.begin(), list.end()), (std::multiset<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int32_t> again{1, 2, 3, 4, 5, 6, 7, 8};
  // `list` already holds its shuffled order here. The match means that each shuffle starts afresh
  // from the pinned seed and does not carry on where the last one stopped.
  EXPECT_EQ(Misc::Shuffle(again), list);  // the pinned seed repeats the order
  std::vector<int32_t> one{9};
  EXPECT_EQ(Misc::Shuffle(one), (std::vector<int32_t>{9}));
}

TEST_F(MiscRandomTest, SpliceCopiesFromTheStart) {
  const std::vector<int32_t> source{1, 2, 3};
  // The second argument is the index to start from. At or past the end the result is empty, and a
  // negative index counts as 0, which gives the whole list.
  EXPECT_EQ(Misc::Splice(source, 1), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Misc::Splice(source, 5), std::vector<int32_t>{});
  EXPECT_EQ(Misc::Splice(source, 3), std::vector<int32_t>{});
  EXPECT_EQ(Misc::Splice(source, -1), source);
  int32_t a = 1, b = 2;
  Misc::Swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST_F(MiscRandomTest, GetTimeIntIsTheLocalDate) {
  // The date is packed as year * 10000 + month * 100 + day: 20240000 + 300 + 7 = 20240307.
  Engine::WallClock::Pin(sys_days{year{2024} / March / 7} + hours{12});
  EXPECT_EQ(Misc::GetTimeInt(), 20240307);
  // Two hours behind UTC, 23:30 reads 21:30 on the same day, so the date stays in 2023.
  Engine::WallClock::Pin(sys_days{year{2023} / December / 31} + hours{23} + minutes{30}, hours{-2});
  EXPECT_EQ(Misc::GetTimeInt(), 20231231);
  // 23:30 UTC on the 31st is already the next year two hours ahead.
  Engine::WallClock::Pin(sys_days{year{2023} / December / 31} + hours{23} + minutes{30}, hours{2});
  EXPECT_EQ(Misc::GetTimeInt(), 20240101);
  Engine::WallClock::Unpin();
}

}  // namespace
