/*
 * Checks a duration held as float seconds: its text, equality and ordering, addition, conversion
 * to and from time spans, copying and difference lists. The tests concentrate on values where the
 * operations part ways, above all NaN, which is equal to itself here, has no order, and still
 * shows up as a difference. Absent references are covered too, since durations are also passed by
 * shared pointer.
 */
#include "External/Services/Utils/Runtime/Duration.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<std::string> Lines(const Support::Seq<std::string>& lines) { return lines.ToVector(); }

TEST(DurationTests, PrintsTheLargestWholeUnitThenTheRestInTheNextOne) {
  // The unit is chosen before rounding, so 59.96 stays in seconds and prints as "60s", not "1m
  // 0s". The rest is given to one decimal: 4000 s is one hour and 400 s, and 400 / 60 = 6.67
  // prints as 6.7m.
  const std::vector<std::pair<float, std::string>> cases = {
      {42, "42s"},       {42.5f, "42.5s"}, {-5, "-5s"},       {59.96f, "60s"},
      {60, "1m 0s"},     {90, "1m 30s"},   {3599, "59m 59s"}, {3600, "1h 0m"},
      {4000, "1h 6.7m"}, {5400, "1h 30m"}, {86400, "1d 0h"},  {1.5f * 86400, "1d 12h"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Duration(seconds).ToString(), text) << seconds;
}

TEST(DurationTests, NaNDurationsAreEqualButUnordered) {
  Duration a(kNaN), b(kNaN);
  // A plain float comparison says NaN differs from NaN. Treating two of them as equal requires
  // equal hashes as well, which the next lines check.
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // Although a == b holds, <= and >= are false, so neither may be replaced by the negation of the
  // opposite comparison.
  EXPECT_FALSE(a < b || a <= b || a > b || a >= b);
}

TEST(DurationTests, EqualityIsBySecondsAndAbsentReferencesEqualOnlyEachOther) {
  EXPECT_TRUE(Duration(1) == Duration(1));
  EXPECT_FALSE(Duration(1) == Duration(2));
  // The two zeros have different bits but compare equal, so equality goes by value, not by bit
  // pattern.
  EXPECT_TRUE(Duration(0.0f) == Duration(-0.0f));
  std::shared_ptr<Duration> absent, one = std::make_shared<Duration>(1.0f);
  EXPECT_TRUE(Support::Equal(absent, std::shared_ptr<Duration>()));
  EXPECT_FALSE(Support::Equal(one, absent));
  EXPECT_TRUE(Support::Equal(one, std::make_shared<Duration>(1.0f)));
  // The hash mixes a fixed number with the raw bits of the float, not with its value rounded to an
  // integer.
  EXPECT_EQ(Duration(1).GetHashCode(), 6749 ^ std::bit_cast<int32_t>(1.0f));
}

TEST(DurationTests, AddsAndComparesSeconds) {
  EXPECT_EQ((Duration(1.5f) + Duration(2)).totalSeconds(), 3.5f);
  EXPECT_TRUE(Duration(1) <= Duration(1));
  EXPECT_TRUE(Duration(2) >= Duration(1));
  EXPECT_TRUE(Duration(1) < Duration(2));
  EXPECT_FALSE(Duration(1) > Duration(2));
}

TEST(DurationTests, ConvertsToAndFromTimeSpans) {
  // One and a half days, 129600 seconds, which a float holds exactly.
  Duration fromSpan = Support::TimeSpan(Support::TimeSpan::TicksPerDay * 3 / 2);
  EXPECT_EQ(fromSpan.totalSeconds(), 1.5f * 86400);
  EXPECT_EQ(Duration(2.25f).ToTimeSpan().TotalMilliseconds(), 2250.0);
  EXPECT_EQ(Duration(0.0015f).ToTimeSpan().TotalMilliseconds(), 2.0) << "halves round away from zero";
  // NaN and a number too large for a time span are refused with different exceptions, so callers
  // can tell them apart.
  EXPECT_THROW(Duration(kNaN).ToTimeSpan(), Support::ArgumentException);
  EXPECT_THROW(Duration(1e15f).ToTimeSpan(), Support::OverflowException);
}

TEST(DurationTests, CopiesAndListsDifferences) {
  Duration d(3);
  EXPECT_EQ(d.DeepCopy(), d);
  EXPECT_TRUE(Lines(d.GetDiff(Duration(3))).empty());
  EXPECT_EQ(Lines(d.GetDiff(Duration(4))), (std::vector<std::string>{"_seconds: diff"}));
  // The difference list does not follow ==: two NaN durations are equal, yet a difference is
  // reported.
  EXPECT_EQ(Lines(Duration(kNaN).GetDiff(Duration(kNaN))), (std::vector<std::string>{"_seconds: diff"}))
      << "the raw float inequality";
  EXPECT_EQ(Lines(d.GetDiff(std::shared_ptr<Duration>())), (std::vector<std::string>{"null"}));
  EXPECT_TRUE(Lines(d.GetDiff(std::make_shared<Duration>(3.0f))).empty());
}

}  // namespace
