/*
 * Checks DateTime as a count of 100 ns ticks from the start of year 1, converted to and from
 * calendar fields, text and system clock times. The tick count alone decides equality and hash;
 * the kind is carried along beside it.
 */
#include "support/DateTime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

namespace {

using Support::DateTime;
using Support::DateTimeKind;

struct CivilCase {
  int32_t year, month, day, hour, minute, second;
  int64_t ticks;
  const char* text;
};

TEST(DateTimeTests, DatesAndTicksConvertBothWaysWithTheInvariantText) {
  // The rows sit at the edges of the calendar rules: 1900 is no leap year, so 1 March follows 28
  // February, while 2000 and 2024 are. The first and last rows are the ends of the range.
  const std::vector<CivilCase> cases = {
      {1, 1, 1, 0, 0, 0, 0, "01/01/0001 00:00:00"},
      {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, "03/01/1900 00:00:00"},
      {2000, 12, 31, 0, 0, 0, 631'138'176'000'000'000, "12/31/2000 00:00:00"},
      {2024, 2, 29, 13, 5, 9, 638'448'087'090'000'000, "02/29/2024 13:05:09"},
      {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, "12/31/9999 23:59:59"},
  };
  for (const CivilCase& c : cases) {
    DateTime made(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(made.Ticks(), c.ticks) << c.text;
    DateTime read(c.ticks);
    EXPECT_EQ(read.Year(), c.year) << c.text;
    EXPECT_EQ(read.Month(), c.month) << c.text;
    EXPECT_EQ(read.Day(), c.day) << c.text;
    EXPECT_EQ(read.ToString(), c.text);
    EXPECT_EQ(Support::Text(read), c.text);
  }
  // The text stops at whole seconds, so the last tick reads the same as the last full second.
  EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(Support::Format("at {0}", DateTime(2024, 2, 29)), "at 02/29/2024 00:00:00");
}

TEST(DateTimeTests, TicksOutsideTheRangeAndImpossibleDatesAreRefused) {
  EXPECT_THROW(DateTime(-1), Support::ArgumentOutOfRangeException);
  // Both ends of the range are valid: 0 and MaxTicks pass, and one tick beyond either is refused.
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2023, 2, 29), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 13, 1), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 1, 1, 24), Support::ArgumentOutOfRangeException);
  EXPECT_FALSE(DateTime::IsValidTicks(-1));
  EXPECT_TRUE(DateTime::IsValidTicks(DateTime::MaxTicks));
}

TEST(DateTimeTests, ASystemClockTimePointIsTheSameUtcInstant) {
  using std::chrono::sys_days;
  using namespace std::chrono_literals;
  const DateTime epoch = DateTime::FromTimePoint(std::chrono::system_clock::time_point{});
  EXPECT_EQ(epoch.Ticks(), DateTime(1970, 1, 1).Ticks());
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
  const auto leapDay = sys_days{std::chrono::year{2024} / 2 / 29} + 13h + 5min + 9s + 999ns;
  EXPECT_EQ(DateTime::FromTimePoint(leapDay).ToString(), "02/29/2024 13:05:09");
  EXPECT_EQ(DateTime::FromTimePoint(leapDay).Ticks(), DateTime(2024, 2, 29, 13, 5, 9).Ticks() + 9)
      << "999 ns is 9 whole ticks";
  // This instant is 49,999,950 ns before 1970, or 499,999.5 ticks. Rounding down gives -500,000;
  // cutting towards zero would give -499,999 and put times before the epoch one tick late.
  const auto beforeEpoch = sys_days{std::chrono::year{1969} / 12 / 31} + 23h + 59min + 59s + 950ms + 50ns;
  EXPECT_EQ(DateTime::FromTimePoint(beforeEpoch).Ticks(), DateTime(1970, 1, 1).Ticks() - 500'000)
      << "a part of a tick before 1970 goes to the earlier tick";
}

TEST(DateTimeTests, EqualityAndHashIgnoreTheKind) {
  DateTime utc(5'000, DateTimeKind::Utc);
  DateTime plain(5'000);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);
  EXPECT_TRUE(Support::Equal(utc, plain));
  // Values that compare equal must hash alike, or a hashed lookup would miss a key that differs
  // only in kind.
  EXPECT_EQ(Support::DefaultHash<DateTime>::Hash(utc), Support::DefaultHash<DateTime>::Hash(plain));
  EXPECT_FALSE(Support::Equal(utc, DateTime(5'001)));
  EXPECT_EQ(Support::TypeName<DateTime>::name(), "DateTime");
  EXPECT_EQ(Support::TypeName<DateTime>::fullName(), "System.DateTime");
}

}  // namespace
