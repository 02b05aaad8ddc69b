#pragma once
#include <chrono>
#include <optional>
#include <string_view>

namespace Engine {

// A moment and the local time zone's offset from UTC at it, as the runner's --clock names them.
struct IsoMoment {
  std::chrono::system_clock::time_point utc;
  std::chrono::seconds offset{0};

  // Reads the extended ISO 8601 form "YYYY-MM-DDTHH:MM:SS", with an optional fraction of a second (up
  // to nine digits) and a zone: "Z" or "+HH:MM" / "-HH:MM". None for any other text, a date that does
  // not exist, a time or offset out of range, or a moment the system clock cannot hold (before 1678
  // or after 2261).
  static std::optional<IsoMoment> Parse(std::string_view text);
};

}  // namespace Engine
