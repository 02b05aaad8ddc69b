#pragma once
#include <chrono>
#include <cstdint>

// The date and time of day, of the current World. The frame clocks never read it; services that keep
// dates (session counts, review prompts, day stamps) and timed log scopes do. Tests pin it to a moment
// of their choice; the runner's --clock pins it to one that then moves with the frames. Main thread only.
namespace Engine::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

// A calendar date and time of day in the local time zone.
struct LocalDateTime {
  int32_t year = 1970;
  int32_t month = 1;  // 1 to 12
  int32_t day = 1;    // 1 to 31
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t millisecond = 0;
};

// The system clock, or the pinned moment (plus the real time passed since, for PinToFrames); the
// system clock while no World is current.
TimePoint utcNow();
// The local time zone's offset from UTC at utcNow(): the machine's, or the pinned one.
std::chrono::seconds utcOffset();
// utcNow() shifted by utcOffset(), as a calendar date and time.
LocalDateTime localNow();
// Pins the clock: utcNow() stays at the moment (until moved by Advance) and the offset is fixed.
void Pin(TimePoint utc, std::chrono::seconds offset = std::chrono::seconds(0));
// Pins the clock to the moment, from which it then advances with the World's real clock (the frames'
// time, and the time AdvanceRealTime adds between frames), so the same frames read the same times.
void PinToFrames(TimePoint utc, std::chrono::seconds offset = std::chrono::seconds(0));
// Moves a pinned clock; nothing for a clock that follows the system clock.
void Advance(std::chrono::system_clock::duration by);
// Follows the system clock again.
void Unpin();

// The calendar form of a moment shifted by an offset (proleptic Gregorian, any year).
LocalDateTime ToLocal(TimePoint utc, std::chrono::seconds offset);

}  // namespace Engine::WallClock
