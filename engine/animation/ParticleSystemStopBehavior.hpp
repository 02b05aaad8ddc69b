/*
 * Defines what happens to live particles when a system stops, and pairs both values with their
 * text names.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// StopEmitting lets the live particles finish; StopEmittingAndClear removes them at once.
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

}  // namespace Engine

// The value 0 is the clearing one, so a zero-initialised setting removes particles, unlike the
// default argument of ParticleSystem::Stop.
template <>
struct Support::EnumTraits<Engine::ParticleSystemStopBehavior> {
  static constexpr std::string_view fullName = "Engine.ParticleSystemStopBehavior";
  static constexpr std::array<std::pair<Engine::ParticleSystemStopBehavior, std::string_view>, 2> members{{
      {Engine::ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
      {Engine::ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
  }};
};
