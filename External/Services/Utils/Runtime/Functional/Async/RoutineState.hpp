/*
 * Defines the states a started routine can be in, and pairs them with their names through a
 * specialisation of the enum traits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Fablet::core::concurrent {

// Where a started routine stands. Stopped and Finished are final.
enum class RoutineState : uint8_t { Running = 0, Stopped = 1, Finished = 2 };

}  // namespace Fablet::core::concurrent

template <>
struct Support::EnumTraits<Fablet::core::concurrent::RoutineState> {
  static constexpr std::string_view fullName = "Fablet.core.concurrent.RoutineState";
  // The count must match the enumerators: a larger one would add an entry that reads as Running
  // with an empty name.
  static constexpr std::array<std::pair<Fablet::core::concurrent::RoutineState, std::string_view>, 3> members{
      {{Fablet::core::concurrent::RoutineState::Running, "Running"},
       {Fablet::core::concurrent::RoutineState::Stopped, "Stopped"},
       {Fablet::core::concurrent::RoutineState::Finished, "Finished"}}};
};
