#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/Seq.hpp"
#include "support/TimeSpan.hpp"

// A typed span of time in seconds (any float: negative and NaN included). A value type, since it
// never changes: every operation makes a new one. Where a duration is held by reference and may be
// absent (a range's ends) it is a std::shared_ptr<Duration>. Stored under "_seconds".
class Duration {
 public:
  static constexpr std::string_view typeName = "Duration";

  constexpr Duration() = default;
  explicit constexpr Duration(float _seconds) : _seconds(_seconds) {}
  // The span's total seconds narrowed to float.
  Duration(Support::TimeSpan span);  // NOLINT: the system converts time spans implicitly

  float totalSeconds() const { return _seconds; }
  // Rounded to whole milliseconds; NaN throws ArgumentException, lengths beyond a time span's range
  // OverflowException.
  Support::TimeSpan ToTimeSpan() const;

  friend Duration operator+(Duration a, Duration b) { return Duration(a._seconds + b._seconds); }
  // Float comparisons: false whenever a NaN takes part.
  friend bool operator<(Duration a, Duration b) { return a._seconds < b._seconds; }
  friend bool operator<=(Duration a, Duration b) { return a._seconds <= b._seconds; }
  friend bool operator>(Duration a, Duration b) { return a._seconds > b._seconds; }
  friend bool operator>=(Duration a, Duration b) { return a._seconds >= b._seconds; }

  // Equal seconds, where NaN equals NaN.
  bool Equals(const Duration& other) const;
  friend bool operator==(const Duration& a, const Duration& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  // "42.5s", "1m 30s", "1h 6.7m", "1d 12h": the whole larger unit, then the rest in the next one.
  std::string ToString() const;

  Duration DeepCopy() const;
  // "_seconds: diff" when the seconds differ (NaN always differs); "null" for an absent other.
  Support::Seq<std::string> GetDiff(const Duration& other) const;
  Support::Seq<std::string> GetDiff(const std::shared_ptr<Duration>& other) const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_seconds", self._seconds);
  }

 private:
  float _seconds = 0.0f;
};
