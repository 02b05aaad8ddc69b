/*
 * Parses a timestamp in one pass and turns it into UTC plus an offset. Parse asks Reader for each
 * part in order without checking after each one, because a failure sticks and makes the later
 * reads fail too. The ranges, the date and the end of the text are checked before any time is
 * computed.
 */
#include "engine/runner/IsoMoment.hpp"

#include <cstdint>

namespace Engine {

namespace {

// Reads the text left to right; every read fails once one has failed.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Exactly `count` decimal digits.
  int32_t Digits(size_t count) {
    int32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
      // Next gives '\0' at the end of the text or after a failure; that is no digit, so a text
      // that is too short fails here as well.
      char c = Next();
      if (c < '0' || c > '9') return Fail();
      value = value * 10 + (c - '0');
    }
    return value;
  }
  void Expect(char c) {
    if (Next() != c) Fail();
  }
  bool Take(char c) {
    // Unlike Expect, a character that does not match is left in place and is no failure, which
    // suits the optional parts.
    if (ok_ && at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  // The digits of a fraction after its point, as nanoseconds.
  int64_t FractionNanoseconds() {
    // The first digit counts 100,000,000 ns and each further one a tenth of that: ".25" gives
    // 200,000,000 + 50,000,000.
    int64_t value = 0, scale = 100'000'000;
    size_t digits = 0;
    while (ok_ && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      if (++digits > 9) return Fail();
      value += (text_[at_++] - '0') * scale;
      scale /= 10;
    }
    // A point without a digit after it is an error, not a fraction of zero.
    if (digits == 0) Fail();
    return value;
  }
  char Next() { return ok_ && at_ < text_.size() ? text_[at_++] : '\0'; }
  bool done() const { return ok_ && at_ == text_.size(); }
  bool ok() const { return ok_; }

 private:
  int32_t Fail() {
    ok_ = false;
    return 0;
  }

  std::string_view text_;
  size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<IsoMoment> IsoMoment::Parse(std::string_view text) {
  using namespace std::chrono;
  Reader in(text);
  int32_t year = in.Digits(4);
  in.Expect('-');
  int32_t month = in.Digits(2);
  in.Expect('-');
  int32_t day = in.Digits(2);
  in.Expect('T');
  int32_t hour = in.Digits(2);
  in.Expect(':');
  int32_t minute = in.Digits(2);
  in.Expect(':');
  int32_t second = in.Digits(2);
  int64_t fraction = in.Take('.') ? in.FractionNanoseconds() : 0;
  int32_t offsetMinutes = 0;
  if (!in.Take('Z')) {
    char sign = in.Next();
    // A read that failed earlier ends here too, since Take then refuses 'Z' and Next gives '\0'.
    if (sign != '+' && sign != '-') return std::nullopt;
    int32_t offsetHour = in.Digits(2);
    in.Expect(':');
    int32_t offsetMinute = in.Digits(2);
    if (offsetHour > 23 || offsetMinute > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" becomes -330.
    offsetMinutes = (sign == '-' ? -1 : 1) * (offsetHour * 60 + offsetMinute);
  }
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  // done() also refuses text left over after the zone, and date.ok() a day such as 30 February. A
  // second of 60 is refused.
  if (!in.done() || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  IsoMoment moment;
  moment.offset = minutes(offsetMinutes);
  // The text gives local time, so the offset is subtracted: 12:00 at +02:00 is 10:00 UTC.
  sys_seconds whole = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - moment.offset;
  // The system clock's ticks reach a few centuries around 1970.
  constexpr auto kReach = duration_cast<seconds>(system_clock::duration::max()) - seconds(1);
  // Compared in whole seconds, before the conversion to the clock's finer ticks could overflow.
  // The second held back in kReach leaves room for the fraction.
  if (whole.time_since_epoch() > kReach || whole.time_since_epoch() < -kReach) return std::nullopt;
  moment.utc = time_point_cast<system_clock::duration>(whole) + duration_cast<system_clock::duration>(nanoseconds(fraction));
  return moment;
}

}  // namespace Engine
