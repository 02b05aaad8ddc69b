/*
 * Defines the texture filter modes and pairs each with its text name for code that works through
 * EnumTraits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// How a texture is sampled between texels.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::FilterMode> {
  static constexpr std::string_view fullName = "Engine.FilterMode";
  // A new mode needs its own pair here and a larger array size.
  static constexpr std::array<std::pair<Engine::FilterMode, std::string_view>, 3> members{
      {{Engine::FilterMode::Point, "Point"},
       {Engine::FilterMode::Bilinear, "Bilinear"},
       {Engine::FilterMode::Trilinear, "Trilinear"}}};
};
