#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// If and IfNot test a bool (If also a trigger); Greater and Less an int or float against the
// threshold; Equals and NotEqual an int.
enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::AnimatorConditionMode> {
  static constexpr std::string_view fullName = "Engine.AnimatorConditionMode";
  static constexpr std::array<std::pair<Engine::AnimatorConditionMode, std::string_view>, 6> members{{
      {Engine::AnimatorConditionMode::If, "If"},
      {Engine::AnimatorConditionMode::IfNot, "IfNot"},
      {Engine::AnimatorConditionMode::Greater, "Greater"},
      {Engine::AnimatorConditionMode::Less, "Less"},
      {Engine::AnimatorConditionMode::Equals, "Equals"},
      {Engine::AnimatorConditionMode::NotEqual, "NotEqual"},
  }};
};
