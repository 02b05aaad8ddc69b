#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Which parameter an animation event passes to its method: none, or its int, float or text.
enum class AnimationEventArgument : int32_t { None = 0, Int = 1, Float = 2, String = 3 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::AnimationEventArgument> {
  static constexpr std::string_view fullName = "Engine.AnimationEventArgument";
  static constexpr std::array<std::pair<Engine::AnimationEventArgument, std::string_view>, 4> members{{
      {Engine::AnimationEventArgument::None, "None"},
      {Engine::AnimationEventArgument::Int, "Int"},
      {Engine::AnimationEventArgument::Float, "Float"},
      {Engine::AnimationEventArgument::String, "String"},
  }};
};
