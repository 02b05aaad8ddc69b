#include "engine/core/WallClock.hpp"

#include <ctime>

#include "engine/core/World.hpp"

namespace Engine::WallClock {

namespace {

ApplicationState& state() { return World::current().application(); }

std::chrono::seconds MachineOffset(TimePoint utc) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

TimePoint utcNow() {
  const ApplicationState& s = state();
  return s.pinnedUtc ? *s.pinnedUtc : std::chrono::system_clock::now();
}

std::chrono::seconds utcOffset() {
  const ApplicationState& s = state();
  return s.pinnedUtc ? s.pinnedOffset : MachineOffset(utcNow());
}

LocalDateTime localNow() { return ToLocal(utcNow(), utcOffset()); }

void Pin(TimePoint utc, std::chrono::seconds offset) {
  state().pinnedUtc = utc;
  state().pinnedOffset = offset;
}

void Advance(std::chrono::system_clock::duration by) {
  if (auto& pinned = state().pinnedUtc) *pinned += by;
}

void Unpin() { state().pinnedUtc.reset(); }

LocalDateTime ToLocal(TimePoint utc, std::chrono::seconds offset) {
  using namespace std::chrono;
  auto local = utc + offset;
  auto days = floor<std::chrono::days>(local);
  year_month_day date{days};
  auto time = local - days;
  auto h = duration_cast<hours>(time);
  auto m = duration_cast<minutes>(time - h);
  auto s = duration_cast<seconds>(time - h - m);
  auto ms = duration_cast<milliseconds>(time - h - m - s);
  return {static_cast<int32_t>(date.year()), static_cast<int32_t>(static_cast<unsigned>(date.month())),
          static_cast<int32_t>(static_cast<unsigned>(date.day())), static_cast<int32_t>(h.count()),
          static_cast<int32_t>(m.count()), static_cast<int32_t>(s.count()), static_cast<int32_t>(ms.count())};
}

}  // namespace Engine::WallClock
