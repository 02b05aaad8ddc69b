/*
 * Defines the numbers of the texture formats and pairs each with its name in a compile-time table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The pixel format a texture declares; the pixels themselves are always kept as RGBA8.
enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, RGBAFloat = 20 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::TextureFormat> {
  static constexpr std::string_view fullName = "Engine.TextureFormat";
  // The enum's numbers have gaps, so a position here is not a value: RGBA32 is 4 but sits at index
  // 2. A new format needs its own pair and a larger array size.
  static constexpr std::array<std::pair<Engine::TextureFormat, std::string_view>, 6> members{
      {{Engine::TextureFormat::Alpha8, "Alpha8"},
       {Engine::TextureFormat::RGB24, "RGB24"},
       {Engine::TextureFormat::RGBA32, "RGBA32"},
       {Engine::TextureFormat::ARGB32, "ARGB32"},
       {Engine::TextureFormat::RGB565, "RGB565"},
       {Engine::TextureFormat::RGBAFloat, "RGBAFloat"}}};
};
