#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The coordinate space of a Translate or Rotate.
enum class Space : int32_t { World = 0, Self = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::Space> {
  static constexpr std::string_view fullName = "Engine.Space";
  static constexpr std::array<std::pair<Engine::Space, std::string_view>, 2> members{
      {{Engine::Space::World, "World"}, {Engine::Space::Self, "Self"}}};
};
