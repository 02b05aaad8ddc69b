/*
 * Gives the phases fixed numeric values and supplies their texts through EnumTraits, so that code
 * generic over enumerations can turn a phase into its name.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The phases a state may record; nothing in the shell reads or writes them.
enum class GameStateProcessType : int32_t {
  None = 0,
  PreStart = 1,
  PreStartComplete = 2,
  Started = 3,
  PreFinish = 4,
  PreFinishComplete = 5,
};

template <>
struct Support::EnumTraits<GameStateProcessType> {
  using E = GameStateProcessType;
  static constexpr std::string_view fullName = "GameStateProcessType";
  // The array size is written out: a new enumerator needs a new pair and a larger count. With a
  // count larger than the list, the spare entries would be None with an empty name.
  static constexpr std::array<std::pair<E, std::string_view>, 6> members{{{E::None, "None"},
                                                                          {E::PreStart, "PreStart"},
                                                                          {E::PreStartComplete, "PreStartComplete"},
                                                                          {E::Started, "Started"},
                                                                          {E::PreFinish, "PreFinish"},
                                                                          {E::PreFinishComplete, "PreFinishComplete"}}};
};
