/*
 * Names the clocks an operation can run on, and gives the enum traits their texts. The values are
 * explicit, so reordering the members does not change their numbers.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Fablet::core::concurrent {

// The engine's four clocks. Scaled is the default wherever an operation takes one.
enum class TimeScale : int32_t { Realtime = 0, Scaled = 1, FixedTime = 2, UnscaledTime = 3 };

}  // namespace Fablet::core::concurrent

template <>
struct Support::EnumTraits<Fablet::core::concurrent::TimeScale> {
  static constexpr std::string_view fullName = "Fablet.core.concurrent.TimeScale";
  // A new clock needs an entry here with a larger count, and a case in the switches of
  // TimeScaleExts.
  static constexpr std::array<std::pair<Fablet::core::concurrent::TimeScale, std::string_view>, 4> members{
      {{Fablet::core::concurrent::TimeScale::Realtime, "Realtime"},
       {Fablet::core::concurrent::TimeScale::Scaled, "Scaled"},
       {Fablet::core::concurrent::TimeScale::FixedTime, "FixedTime"},
       {Fablet::core::concurrent::TimeScale::UnscaledTime, "UnscaledTime"}}};
};
