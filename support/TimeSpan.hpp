#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Support {

// The platform's time span: a signed count of 100-nanosecond ticks.
class TimeSpan {
 public:
  static constexpr std::string_view typeNamespace = "System", typeName = "TimeSpan";
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}

  // Rounded to whole milliseconds, halves away from zero, as the platform converts: NaN throws
  // ArgumentException, a length beyond the range (about 29,000 years) OverflowException.
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

  bool Equals(const TimeSpan& other) const { return ticks_ == other.ticks_; }
  int32_t GetHashCode() const {
    auto u = static_cast<uint64_t>(ticks_);
    return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
  }
  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace Support
