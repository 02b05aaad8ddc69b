/*
 * Packs and unpacks colours by shifting bytes.
 */
#include "External/Services/Utils/Runtime/ColorConverter.hpp"

uint32_t ColorConverter::Convert(Engine::Color color) { return Convert(Engine::Color32(color)); }

uint32_t ColorConverter::Convert(Engine::Color32 color) {
  // Each channel is widened to unsigned before shifting, so an alpha of 128 or more cannot run
  // into a sign bit.
  return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | uint32_t{color.b};
}

Engine::Color ColorConverter::Convert(uint32_t c) {
  // For example, 0x80FF0000 gives red 1 and alpha 128 / 255, about 0.502.
  auto channel = [c](int shift) { return static_cast<float>((c >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}
