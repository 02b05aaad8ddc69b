/*
 * Defines the four ways to fit a full-screen movie and ties each value to its text name, so that
 * generic enum code can translate between them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// How a full-screen movie fits the screen.
enum class FullScreenMovieScalingMode : int32_t { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::FullScreenMovieScalingMode> {
  static constexpr std::string_view fullName = "Engine.FullScreenMovieScalingMode";
  // The size is written out: a fifth enumerator needs its own row and a count of 5.
  static constexpr std::array<std::pair<Engine::FullScreenMovieScalingMode, std::string_view>, 4> members{{
      {Engine::FullScreenMovieScalingMode::None, "None"},
      {Engine::FullScreenMovieScalingMode::AspectFit, "AspectFit"},
      {Engine::FullScreenMovieScalingMode::AspectFill, "AspectFill"},
      {Engine::FullScreenMovieScalingMode::Fill, "Fill"},
  }};
};
