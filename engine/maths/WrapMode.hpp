#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// How a curve or an animation continues outside its key range. Default, Once, Clamp and ClampForever
// all hold the end value.
enum class WrapMode : int32_t { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::WrapMode> {
  static constexpr std::string_view fullName = "Engine.WrapMode";
  static constexpr std::array<std::pair<Engine::WrapMode, std::string_view>, 6> members{{
      {Engine::WrapMode::Default, "Default"},
      {Engine::WrapMode::Once, "Once"},
      {Engine::WrapMode::Clamp, "Clamp"},
      {Engine::WrapMode::Loop, "Loop"},
      {Engine::WrapMode::PingPong, "PingPong"},
      {Engine::WrapMode::ClampForever, "ClampForever"},
  }};
};
