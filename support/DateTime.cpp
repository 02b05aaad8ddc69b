/*
 * Converts between tick counts and calendar dates by way of whole days since 1 January of year 1.
 * The constructors check their input and fold it into one tick count. The date getters and
 * ToString rebuild the date from that count on each call, and the kind is not printed.
 */
#include "support/DateTime.hpp"

#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Support {
namespace {

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1 to 12 on entry.
int32_t DaysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kMonthLengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Days since 1 January of year 1 for a proleptic Gregorian date.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day) {
  int64_t y = year - 1;
  // Full years before this one, plus their leap days. For 1 March 2000, y = 1999 gives 729635 +
  // 499 - 19 + 4 = 730119, and the loop adds 31 + 29 to make 730179.
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + day - 1;
  for (int32_t m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days;
}

// The inverse of DaysFromCivil, through 400-year cycles.
CivilDate CivilFromDays(int64_t days) {
  int64_t cycles400 = days / 146097;
  days %= 146097;
  // Four centuries of 36524 days fall one short of 146097. Day 146096 therefore divides to 4, is
  // held at 3, and comes out as 31 December 400 and not as a day in year 401.
  int64_t cycles100 = days / 36524;
  if (cycles100 == 4) cycles100 = 3;  // the last day of a 400-year cycle
  days -= cycles100 * 36524;
  int64_t cycles4 = days / 1461;
  days %= 1461;
  int64_t years = days / 365;
  if (years == 4) years = 3;  // the last day of a leap year
  days -= years * 365;
  auto year = static_cast<int32_t>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
  // What remains is a zero-based day of the year, so the loop ends by December.
  int32_t month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  return {year, month, static_cast<int32_t>(days) + 1};
}

// Pads 7 to "07" at width 2; longer digits are never cut.
std::string Padded(int64_t value, size_t width) {
  std::string digits = IntegerText(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (!IsValidTicks(ticks))
    throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : kind_(kind) {
  // The month is tested before DaysInMonth uses it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    throw ArgumentOutOfRangeException({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  // The seconds of the day reach at most 86399, so they fit 32 bits before TicksPerSecond widens
  // the product.
  ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
  // 1970-01-01 00:00:00 in ticks.
  constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Floor, unlike a plain cast, also rounds down before 1970: -1 ns becomes -1 tick, not 0.
  return DateTime(kUnixEpochTicks + std::chrono::floor<Ticks>(utc.time_since_epoch()).count(), DateTimeKind::Utc);
}

int32_t DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int32_t DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int32_t DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }

std::string DateTime::ToString() const {
  CivilDate date = CivilFromDays(ticks_ / TicksPerDay);
  return Padded(date.month, 2) + "/" + Padded(date.day, 2) + "/" + Padded(date.year, 4) + " " + Padded(Hour(), 2) +
         ":" + Padded(Minute(), 2) + ":" + Padded(Second(), 2);
}

}  // namespace Support
