/*
 * Converts floating-point durations to ticks and prints spans as text. Both factories go through
 * Interval, differing only in the scale that brings their unit to milliseconds. Printing splits
 * the tick count into days and a rest, from which the clock fields are taken.
 */
#include "support/TimeSpan.hpp"

#include <cmath>
#include <limits>

#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Support {
namespace {

TimeSpan Interval(double value, double scale) {
  if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  // The cast below truncates toward zero, so adding a half with the value's sign rounds: 2.5 ms
  // becomes 3.0 and gives 30000 ticks, -2.5 gives -30000.
  double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  // The limit is in milliseconds, so the multiplication to ticks cannot overflow; infinities fail
  // the test too.
  constexpr auto limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
  if (millis > limit || millis < -limit)
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

std::string Padded(uint64_t value, size_t width) {
  std::string digits = IntegerText(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

std::string TimeSpan::ToString() const {
  std::string text = ticks_ < 0 ? "-" : "";
  // The magnitude in unsigned arithmetic, so that the most negative span has one too.
  uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  uint64_t days = magnitude / TicksPerDay;
  uint64_t rest = magnitude % TicksPerDay;
  // 25 hours print as "1.01:00:00"; below one day the day part is left out.
  if (days > 0) text += IntegerText(days) + ".";
  text += Padded(rest / TicksPerHour, 2) + ":" + Padded(rest / TicksPerMinute % 60, 2) + ":" +
          Padded(rest / TicksPerSecond % 60, 2);
  // The fraction counts ticks, so seven digits keep its leading zeros: one tick prints ".0000001".
  if (uint64_t fraction = rest % TicksPerSecond) text += "." + Padded(fraction, 7);
  return text;
}

}  // namespace Support
