#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Blend interpolates between keys; Fixed holds each key's value up to the key's time.
enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::GradientMode> {
  static constexpr std::string_view fullName = "Engine.GradientMode";
  static constexpr std::array<std::pair<Engine::GradientMode, std::string_view>, 2> members{{
      {Engine::GradientMode::Blend, "Blend"},
      {Engine::GradientMode::Fixed, "Fixed"},
  }};
};
