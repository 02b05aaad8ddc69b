#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Which controls a full-screen movie shows: all, a minimal set, none but cancel on a touch, or none.
enum class FullScreenMovieControlMode : int32_t { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::FullScreenMovieControlMode> {
  static constexpr std::string_view fullName = "Engine.FullScreenMovieControlMode";
  static constexpr std::array<std::pair<Engine::FullScreenMovieControlMode, std::string_view>, 4> members{{
      {Engine::FullScreenMovieControlMode::Full, "Full"},
      {Engine::FullScreenMovieControlMode::Minimal, "Minimal"},
      {Engine::FullScreenMovieControlMode::CancelOnInput, "CancelOnInput"},
      {Engine::FullScreenMovieControlMode::Hidden, "Hidden"},
  }};
};
