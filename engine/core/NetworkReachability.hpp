/*
 * Pairs an enumeration of connection states with a compile-time table of their names, for code
 * that turns values into text or back.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Whether the device can reach the internet, and how.
enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::NetworkReachability> {
  using R = Engine::NetworkReachability;
  static constexpr std::string_view fullName = "Engine.NetworkReachability";
  // A new enumerator needs its own entry and a larger array size here, as nothing derives the
  // table from the enumeration.
  static constexpr std::array<std::pair<R, std::string_view>, 3> members{
      {{R::NotReachable, "NotReachable"},
       {R::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
       {R::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"}}};
};
