#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/DateTimeKind.hpp"

namespace Support {

// The platform's instant: a count of 100-nanosecond ticks since 00:00:00 on 1 January of year 1
// (proleptic Gregorian calendar) up to the last tick of 31 December 9999, plus a kind. Equality and
// hashing look at the ticks only; the kind plays no part.
class DateTime {
 public:
  static constexpr std::string_view typeNamespace = "System", typeName = "DateTime";
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // The last valid tick count (the end of year 9999).
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  // Tick 0, unspecified kind.
  constexpr DateTime() = default;
  // Throws ArgumentOutOfRangeException for ticks outside [0, MaxTicks].
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Midnight plus the time of day; throws ArgumentOutOfRangeException for a date or time that does not
  // exist (month 13, 30 February, hour 24 …).
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The instant of a system-clock time point, kind Utc (the clock counts from 1970-01-01 00:00:00
  // UTC); a part of a tick is dropped toward the past. Throws ArgumentOutOfRangeException, as the
  // ticks constructor, for an instant outside the years 1 to 9999.
  static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);

  static constexpr bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const { return static_cast<int32_t>(ticks_ / (3600 * TicksPerSecond) % 24); }
  int32_t Minute() const { return static_cast<int32_t>(ticks_ / (60 * TicksPerSecond) % 60); }
  int32_t Second() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }

  bool Equals(const DateTime& other) const { return ticks_ == other.ticks_; }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.Equals(b); }
  int32_t GetHashCode() const {
    auto u = static_cast<uint64_t>(ticks_);
    return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
  }
  // "MM/dd/yyyy HH:mm:ss", the invariant general pattern.
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Support
