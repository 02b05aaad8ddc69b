#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Single unloads every other loaded scene (not the persistent one); Additive keeps them.
enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::LoadSceneMode> {
  static constexpr std::string_view fullName = "Engine.LoadSceneMode";
  static constexpr std::array<std::pair<Engine::LoadSceneMode, std::string_view>, 2> members{
      {{Engine::LoadSceneMode::Single, "Single"}, {Engine::LoadSceneMode::Additive, "Additive"}}};
};
