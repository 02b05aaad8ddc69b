#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Duration.hpp"
#include "support/Seq.hpp"

// Two durations, normally the shorter first, from which random lengths are drawn. Holds its ends
// by reference; the parameterless form leaves both absent. Stored under "_min" and "_max".
class DurationRange {
 public:
  static constexpr std::string_view typeName = "DurationRange";

  DurationRange() = default;
  DurationRange(std::shared_ptr<Duration> _min, std::shared_ptr<Duration> _max)
      : _min(std::move(_min)), _max(std::move(_max)) {}

  const std::shared_ptr<Duration>& min() const { return _min; }
  const std::shared_ptr<Duration>& max() const { return _max; }
  // A new draw of the engine's generator between the ends' seconds, both included. An absent end
  // throws NullReferenceException.
  float randomSeconds() const;

  // The ends compared as durations; two absent ends are equal.
  bool Equals(const DurationRange& other) const;
  friend bool operator==(const DurationRange& a, const DurationRange& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

  // New durations for present ends; absent ends stay absent.
  DurationRange DeepCopy() const;
  // The ends' own lines prefixed "_min: " and "_max: "; "null" for an absent other.
  Support::Seq<std::string> GetDiff(const DurationRange& other) const;
  Support::Seq<std::string> GetDiff(const std::shared_ptr<DurationRange>& other) const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_min", self._min);
    v("_max", self._max);
  }

 private:
  std::shared_ptr<Duration> _min;
  std::shared_ptr<Duration> _max;
};
