#pragma once
#include <cstdint>

#include "engine/maths/Color32.hpp"
#include "engine/render/TextureWrapMode.hpp"

// The per-pixel arithmetic of the rasteriser, in integers so that every run gives the same bytes.
namespace Engine::Render {

// A colour with channels 0..255.
struct Rgba {
  int32_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// x / 255 rounded to the nearest, for x in 0..65025.
inline int32_t Div255(int32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline int32_t ClampByte(int64_t fixed16) {
  int64_t value = (fixed16 + 32768) >> 16;
  return static_cast<int32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

inline Rgba Modulate(const Rgba& texel, const Rgba& tint) {
  return {Div255(texel.r * tint.r), Div255(texel.g * tint.g), Div255(texel.b * tint.b), Div255(texel.a * tint.a)};
}

// Straight-alpha "over": the source's share by its alpha, the destination's by what it leaves.
inline void BlendOver(Color32& dst, const Rgba& src) {
  if (src.a <= 0) return;
  if (src.a >= 255) {
    dst = Color32(static_cast<uint8_t>(src.r), static_cast<uint8_t>(src.g), static_cast<uint8_t>(src.b), 255);
    return;
  }
  int32_t keep = 255 - src.a;
  if (dst.a == 255) {
    dst.r = static_cast<uint8_t>(Div255(src.r * src.a + dst.r * keep));
    dst.g = static_cast<uint8_t>(Div255(src.g * src.a + dst.g * keep));
    dst.b = static_cast<uint8_t>(Div255(src.b * src.a + dst.b * keep));
    return;
  }
  int32_t ws = src.a * 255, wd = dst.a * keep, sum = ws + wd;
  auto mix = [&](int32_t s, int32_t d) { return static_cast<uint8_t>((s * ws + d * wd + sum / 2) / sum); };
  dst = Color32(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<uint8_t>(Div255(sum)));
}

inline int32_t WrapIndex(int32_t i, int32_t n, TextureWrapMode mode) {
  if (static_cast<uint32_t>(i) < static_cast<uint32_t>(n)) return i;
  switch (mode) {
    case TextureWrapMode::Repeat: {
      int32_t m = i % n;
      return m < 0 ? m + n : m;
    }
    case TextureWrapMode::Mirror: {
      int32_t period = 2 * n, m = i % period;
      if (m < 0) m += period;
      return m < n ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
      int32_t m = i < 0 ? -i - 1 : i;
      return m < n ? m : n - 1;
    }
    case TextureWrapMode::Clamp:
      break;
  }
  return i < 0 ? 0 : n - 1;
}

// A texture's texels (row 0 at the bottom), read at texel coordinates in 16.16 fixed point.
struct Sampler {
  const Color32* texels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;

  Rgba Texel(int32_t x, int32_t y) const {
    const Color32& c = texels[static_cast<size_t>(WrapIndex(y, height, wrap)) * static_cast<size_t>(width) +
                             static_cast<size_t>(WrapIndex(x, width, wrap))];
    return {c.r, c.g, c.b, c.a};
  }

  Rgba Nearest(int64_t u, int64_t v) const { return Texel(static_cast<int32_t>(u >> 16), static_cast<int32_t>(v >> 16)); }

  // The four texels around the point (texel centres at half coordinates), weighted by distance.
  Rgba Bilinear(int64_t u, int64_t v) const {
    u -= 32768;
    v -= 32768;
    auto x = static_cast<int32_t>(u >> 16), y = static_cast<int32_t>(v >> 16);
    auto fx = static_cast<int32_t>((u >> 8) & 255), fy = static_cast<int32_t>((v >> 8) & 255);
    Rgba a = Texel(x, y), b = Texel(x + 1, y), c = Texel(x, y + 1), d = Texel(x + 1, y + 1);
    auto mix = [&](int32_t p, int32_t q, int32_t s, int32_t t) {
      int32_t bottom = p * (256 - fx) + q * fx, top = s * (256 - fx) + t * fx;
      return (bottom * (256 - fy) + top * fy + 32768) >> 16;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
  }
};

}  // namespace Engine::Render
