/*
 * Defines the modes that MinMaxCurve::Evaluate switches on, and their names as text.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Which parts of a MinMaxCurve are used.
enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

}  // namespace Engine

// Stands outside Engine because a specialisation has to be declared in a namespace enclosing its
// template.
template <>
struct Support::EnumTraits<Engine::ParticleSystemCurveMode> {
  static constexpr std::string_view fullName = "Engine.ParticleSystemCurveMode";
  // A new enumerator needs its own row here and a larger array size.
  static constexpr std::array<std::pair<Engine::ParticleSystemCurveMode, std::string_view>, 4> members{{
      {Engine::ParticleSystemCurveMode::Constant, "Constant"},
      {Engine::ParticleSystemCurveMode::Curve, "Curve"},
      {Engine::ParticleSystemCurveMode::TwoCurves, "TwoCurves"},
      {Engine::ParticleSystemCurveMode::TwoConstants, "TwoConstants"},
  }};
};
