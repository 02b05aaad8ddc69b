/*
 * Defines the numbers of the wrap modes and pairs each with its name in a compile-time table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// How a texture is sampled outside its 0..1 coordinates.
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::TextureWrapMode> {
  static constexpr std::string_view fullName = "Engine.TextureWrapMode";
  // Keep the size equal to the number of pairs: a larger one would still compile and add entries
  // with value 0 and an empty name.
  static constexpr std::array<std::pair<Engine::TextureWrapMode, std::string_view>, 4> members{
      {{Engine::TextureWrapMode::Repeat, "Repeat"},
       {Engine::TextureWrapMode::Clamp, "Clamp"},
       {Engine::TextureWrapMode::Mirror, "Mirror"},
       {Engine::TextureWrapMode::MirrorOnce, "MirrorOnce"}}};
};
