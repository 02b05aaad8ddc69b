/*
 * Defines the modes that MinMaxGradient::Evaluate switches on, and pairs each with its name as
 * text.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Which parts of a MinMaxGradient are used.
enum class ParticleSystemGradientMode : int32_t {
  Color = 0,
  Gradient = 1,
  TwoColors = 2,
  TwoGradients = 3,
  // The one mode in which lerpFactor is a position in the gradient and not a blend weight.
  RandomColor = 4,
};

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::ParticleSystemGradientMode> {
  static constexpr std::string_view fullName = "Engine.ParticleSystemGradientMode";
  // A new enumerator needs its own row here and a larger array size.
  static constexpr std::array<std::pair<Engine::ParticleSystemGradientMode, std::string_view>, 5> members{{
      {Engine::ParticleSystemGradientMode::Color, "Color"},
      {Engine::ParticleSystemGradientMode::Gradient, "Gradient"},
      {Engine::ParticleSystemGradientMode::TwoColors, "TwoColors"},
      {Engine::ParticleSystemGradientMode::TwoGradients, "TwoGradients"},
      {Engine::ParticleSystemGradientMode::RandomColor, "RandomColor"},
  }};
};
