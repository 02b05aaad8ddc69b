#pragma once
#include <cstdint>

#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"

// Colours to and from packed 0xAARRGGBB integers. Pure.
struct ColorConverter {
  // The 8-bit channels (clamped, × 255, rounded half to even) packed as 0xAARRGGBB.
  static uint32_t Convert(Engine::Color color);
  static uint32_t Convert(Engine::Color32 color);
  // Each byte of 0xAARRGGBB divided by 255.
  static Engine::Color Convert(uint32_t c);
};
