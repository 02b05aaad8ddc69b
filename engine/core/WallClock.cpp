/*
 * Gives the date and time of day from the system clock, or from a pin kept in the current World's
 * ApplicationState. The presence of pinnedUtc decides between the two, and pinnedAtRealNs decides
 * whether the pinned moment moves with the real clock. Local time is the UTC moment plus an
 * offset, split into calendar fields.
 */
#include "engine/core/WallClock.hpp"

#include <ctime>

#include "engine/core/World.hpp"

namespace Engine::WallClock {

namespace {

// Throws without a current World, so pinning needs one while reading the time does not.
ApplicationState& state() { return World::current().application(); }

std::chrono::seconds MachineOffset(TimePoint utc) {
  // The offset is looked up for this moment, so daylight saving time counts.
  std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

TimePoint utcNow() {
  World* world = World::currentOrNull();
  if (!world || !world->application().pinnedUtc) return std::chrono::system_clock::now();
  const ApplicationState& s = world->application();
  if (!s.pinnedAtRealNs) return *s.pinnedUtc;
  std::chrono::nanoseconds since(world->clocks().realNs() - *s.pinnedAtRealNs);
  // Pinned at a real clock of 2 s and read at 5 s, the result is the pinned moment plus 3 s.
  return *s.pinnedUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

std::chrono::seconds utcOffset() {
  World* world = World::currentOrNull();
  return world && world->application().pinnedUtc ? world->application().pinnedOffset : MachineOffset(utcNow());
}

LocalDateTime localNow() { return ToLocal(utcNow(), utcOffset()); }

void Pin(TimePoint utc, std::chrono::seconds offset) {
  state().pinnedUtc = utc;
  state().pinnedOffset = offset;
  // Drops the start of an earlier PinToFrames, or the new moment would go on moving.
  state().pinnedAtRealNs.reset();
}

void PinToFrames(TimePoint utc, std::chrono::seconds offset) {
  Pin(utc, offset);
  // Must follow Pin, which clears it.
  state().pinnedAtRealNs = World::current().clocks().realNs();
}

void Advance(std::chrono::system_clock::duration by) {
  if (auto& pinned = state().pinnedUtc) *pinned += by;
}

void Unpin() {
  state().pinnedUtc.reset();
  state().pinnedAtRealNs.reset();
}

LocalDateTime ToLocal(TimePoint utc, std::chrono::seconds offset) {
  using namespace std::chrono;
  auto local = utc + offset;
  // Rounds down, so one second before 1970 is 23:59:59 of the previous day, not a negative time.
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
