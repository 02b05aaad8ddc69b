/*
 * Checks a span of time counted in ticks, 10,000 to the millisecond: how it is made from seconds,
 * which lengths it refuses, its arithmetic and its text.
 */
#include "support/TimeSpan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/Exceptions.hpp"

namespace {

using Support::TimeSpan;

// Rounding is to milliseconds, not ticks: 0.0004 s would be 4,000 ticks but gives 0, and 0.0005 s
// gives a full 10,000.
TEST(TimeSpanTests, FromSecondsRoundsToWholeMillisecondsHalvesAwayFromZero) {
  const std::vector<std::pair<double, int64_t>> cases = {
      {2.25, 22'500'000},  {0.0004, 0},  {0.0005, 10'000},
      {-0.0005, -10'000},  {-0.0004, 0}, {1.5 * 86400, 1'296'000'000'000},
      {-3.2, -32'000'000},
  };
  for (auto [seconds, ticks] : cases) EXPECT_EQ(TimeSpan::FromSeconds(seconds).Ticks(), ticks) << seconds;
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 20'000);
}

TEST(TimeSpanTests, FromSecondsRefusesNaNAndLengthsBeyondTheRange) {
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Support::ArgumentException);
  EXPECT_THROW(TimeSpan::FromSeconds(1e15), Support::OverflowException);
  EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), Support::OverflowException);
  // That is 9e18 ticks, just below the int64_t limit of about 9.22e18.
  EXPECT_NO_THROW(TimeSpan::FromSeconds(9e11));
}

TEST(TimeSpanTests, TotalsAndArithmetic) {
  TimeSpan dayAndHalf(TimeSpan::TicksPerDay * 3 / 2);
  EXPECT_EQ(dayAndHalf.TotalSeconds(), 129600.0);
  EXPECT_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
  EXPECT_EQ((dayAndHalf - TimeSpan(TimeSpan::TicksPerDay)).Ticks(), TimeSpan::TicksPerDay / 2);
  EXPECT_TRUE(TimeSpan(1) < TimeSpan(2));
  EXPECT_TRUE(TimeSpan(5).Equals(TimeSpan(5)));
}

// The sign goes in front of the whole text, and a fraction has seven digits, the last one counting
// single ticks. The lowest int64_t has no positive counterpart, so it cannot simply be negated
// before printing.
TEST(TimeSpanTests, PrintsDaysOnlyWhenThereAreAndTheFractionOnlyWhenThereIsOne) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "00:00:00"},
      {TimeSpan::TicksPerSecond * 90, "00:01:30"},
      {TimeSpan::TicksPerDay * 3 / 2, "1.12:00:00"},
      {-(TimeSpan::TicksPerHour + 1), "-01:00:00.0000001"},
      {22'500'000, "00:00:02.2500000"},
      {std::numeric_limits<int64_t>::min(), "-10675199.02:48:05.4775808"},
  };
  for (auto [ticks, text] : cases) EXPECT_EQ(TimeSpan(ticks).ToString(), text) << ticks;
}

}  // namespace
