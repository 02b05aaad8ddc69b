#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/Duration.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScale.hpp"

namespace Fablet::core::concurrent {

class RoutineIntervalEnumerator;

// A span of a time context's clock, enumerated as its progress from 0 to 1, one value per step (a
// routine steps it once per frame). With alwaysFinish the step at or past the end still gives 1.
// A record: equal when all four fields are (the context by identity).
class RoutineInterval {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "RoutineInterval";

  RoutineInterval() = default;
  // On the shared context of timeScale; throws ArgumentOutOfRangeException for an unknown one.
  explicit RoutineInterval(Duration duration, TimeScale timeScale = TimeScale::Scaled, bool alwaysFinish = true);
  // From the context's clock now to duration later.
  RoutineInterval(Duration duration, std::shared_ptr<IEngineTimeContext> timeContext, bool alwaysFinish = true);
  RoutineInterval(std::shared_ptr<IEngineTimeContext> timeContext, Duration startTime, Duration endTime,
                  bool alwaysFinish);

  const std::shared_ptr<IEngineTimeContext>& timeContext() const { return timeContext_; }
  Duration startTime() const { return startTime_; }
  Duration endTime() const { return endTime_; }
  bool alwaysFinish() const { return alwaysFinish_; }

  RoutineIntervalEnumerator GetEnumerator() const;

  bool Equals(const RoutineInterval& other) const;
  friend bool operator==(const RoutineInterval& a, const RoutineInterval& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  // "RoutineInterval(timeContext: ..., startTime: 0s, endTime: 1s, alwaysFinish: True)"
  std::string ToString() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("timeContext", self.timeContext_);
    v("startTime", self.startTime_);
    v("endTime", self.endTime_);
    v("alwaysFinish", self.alwaysFinish_);
  }

 private:
  std::shared_ptr<IEngineTimeContext> timeContext_;
  Duration startTime_;
  Duration endTime_;
  bool alwaysFinish_ = false;
};

// The cursor of a RoutineInterval: each step reads the clock; the current value is the progress at
// the last step, clamped to [0, 1] (0 for an empty span). A value type.
class RoutineIntervalEnumerator {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "RoutineIntervalEnumerator";

  explicit RoutineIntervalEnumerator(RoutineInterval interval) : interval(std::move(interval)) {}

  bool MoveNext();
  float Current() const;

 private:
  RoutineInterval interval;
  Duration curTime;
  bool finished = false;
};

inline RoutineIntervalEnumerator RoutineInterval::GetEnumerator() const { return RoutineIntervalEnumerator(*this); }

}  // namespace Fablet::core::concurrent
