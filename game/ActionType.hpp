#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Which of an interactable object's four extra-event maps an operation works on.
enum class ActionType : int32_t { Down = 0, Up = 1, Click = 2, Hold = 3 };

template <>
struct Support::EnumTraits<ActionType> {
  static constexpr std::string_view fullName = "ActionType";
  static constexpr std::array<std::pair<ActionType, std::string_view>, 4> members{{
      {ActionType::Down, "Down"},
      {ActionType::Up, "Up"},
      {ActionType::Click, "Click"},
      {ActionType::Hold, "Hold"},
  }};
};
