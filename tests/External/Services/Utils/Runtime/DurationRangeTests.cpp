/*
 * Checks a range made of two shared, possibly absent durations: equality, hashing, random draws,
 * deep copies and difference lists. Range builds the common case with both ends present, and tests
 * that need an absent end call the constructor directly. Most operations accept an absent end, but
 * drawing random seconds from an empty range throws.
 */
#include "External/Services/Utils/Runtime/DurationRange.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/context/ScopedContext.hpp"
#include "engine/random/Random.hpp"
#include "support/Exceptions.hpp"

namespace {

DurationRange Range(float min, float max) {
  return DurationRange(std::make_shared<Duration>(min), std::make_shared<Duration>(max));
}

std::vector<std::string> Lines(const Support::Seq<std::string>& lines) { return lines.ToVector(); }

TEST(DurationRangeTests, EqualityComparesTheEndsAsDurations) {
  EXPECT_TRUE(Range(1, 2) == Range(1, 2));
  EXPECT_FALSE(Range(1, 2) == Range(1, 3));
  EXPECT_TRUE(DurationRange() == DurationRange());
  EXPECT_FALSE(DurationRange() == Range(1, 2));
  // The two maximums are separate objects, so this holds only if the ends are compared by value,
  // with two absent minimums counting as equal.
  EXPECT_EQ(DurationRange(nullptr, std::make_shared<Duration>(2.0f)),
            DurationRange(nullptr, std::make_shared<Duration>(2.0f)));
}

TEST(DurationRangeTests, HashesByTheRecordRuleWithZeroForAnAbsentEnd) {
  // With both ends absent the rule reduces to ((6749 ^ 0) × 397) ^ 0 = 2679353.
  EXPECT_EQ(DurationRange().GetHashCode(), 2679353);
  // The hashes are taken as unsigned because the multiplication by 397 can overflow, and only
  // unsigned arithmetic wraps in a defined way.
  auto one = static_cast<uint32_t>(Duration(1).GetHashCode());
  auto two = static_cast<uint32_t>(Duration(2).GetHashCode());
  EXPECT_EQ(Range(1, 2).GetHashCode(), static_cast<int32_t>(((6749u ^ one) * 397u) ^ two));
  EXPECT_EQ(Range(1, 2).GetHashCode(), Range(1, 2).GetHashCode());
}

TEST(DurationRangeTests, RandomSecondsDrawsTheEngineGeneratorBetweenTheEnds) {
  Engine::ScopedContext context;
  // Equal ends leave a single possible result, so the comparison can be exact.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Range(2, 2).randomSeconds(), 2.0f);

  Engine::Random::InitState(99);
  auto range = Range(1, 3);
  std::vector<float> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(range.randomSeconds());
  // Seeding again replays the same sequence. The comparison then shows that each call takes
  // exactly one draw from the shared generator, with the minimum passed first.
  Engine::Random::InitState(99);
  for (float draw : draws) {
    EXPECT_EQ(draw, Engine::Random::Range(1.0f, 3.0f));
    EXPECT_TRUE(draw >= 1.0f && draw <= 3.0f);
  }
  EXPECT_THROW(DurationRange().randomSeconds(), Support::NullReferenceException);
}

TEST(DurationRangeTests, DeepCopyMakesNewDurationsAndKeepsAbsentEndsAbsent) {
  auto range = Range(1, 2);
  auto copy = range.DeepCopy();
  EXPECT_EQ(copy, range);
  // These compare pointers: the copy is equal in value but shares neither end with the source.
  EXPECT_NE(copy.min(), range.min());
  EXPECT_NE(copy.max(), range.max());

  DurationRange half(std::make_shared<Duration>(1.0f), nullptr);
  EXPECT_EQ(half.DeepCopy().max(), nullptr);
}

TEST(DurationRangeTests, ListsTheDifferencesOfItsEnds) {
  // Each line starts with the name of the end, followed by the line from that duration's own
  // comparison. The minimum is listed before the maximum.
  EXPECT_EQ(Lines(Range(1, 2).GetDiff(Range(1, 3))), (std::vector<std::string>{"_max: _seconds: diff"}));
  EXPECT_EQ(Lines(Range(1, 2).GetDiff(Range(0, 3))),
            (std::vector<std::string>{"_min: _seconds: diff", "_max: _seconds: diff"}));
  EXPECT_TRUE(Lines(Range(1, 2).GetDiff(Range(1, 2))).empty());
  EXPECT_EQ(Lines(Range(1, 2).GetDiff(DurationRange(std::make_shared<Duration>(1.0f), nullptr))),
            (std::vector<std::string>{"_max: null"}));
  // A missing range gives the single line "null", with no field name before it.
  EXPECT_EQ(Lines(Range(1, 2).GetDiff(std::shared_ptr<DurationRange>())), (std::vector<std::string>{"null"}));
}

}  // namespace
