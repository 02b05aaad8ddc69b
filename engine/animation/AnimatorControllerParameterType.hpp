/*
 * Defines the four kinds of animator parameter and pairs each with its name for EnumTraits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The values have gaps, so they cannot serve as array indexes.
enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::AnimatorControllerParameterType> {
  static constexpr std::string_view fullName = "Engine.AnimatorControllerParameterType";
  // A fifth kind needs its own entry and the size raised to 5.
  static constexpr std::array<std::pair<Engine::AnimatorControllerParameterType, std::string_view>, 4> members{{
      {Engine::AnimatorControllerParameterType::Float, "Float"},
      {Engine::AnimatorControllerParameterType::Int, "Int"},
      {Engine::AnimatorControllerParameterType::Bool, "Bool"},
      {Engine::AnimatorControllerParameterType::Trigger, "Trigger"},
  }};
};
