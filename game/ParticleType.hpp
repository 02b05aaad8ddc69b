/*
 * Names the effects by their position in the template list, so GiftOpen, 1, takes the second
 * template and the list must keep the same order as these values.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The one-shot particle effects of the game, indexing Particles::m_Particles.
enum class ParticleType : int32_t { ClothesWear = 0, GiftOpen = 1 };

template <>
struct Support::EnumTraits<ParticleType> {
  static constexpr std::string_view fullName = "ParticleType";
  static constexpr std::array<std::pair<ParticleType, std::string_view>, 2> members{{
      {ParticleType::ClothesWear, "ClothesWear"},
      {ParticleType::GiftOpen, "GiftOpen"},
  }};
};
