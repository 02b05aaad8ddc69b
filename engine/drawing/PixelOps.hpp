#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/maths/Color32.hpp"
#include "engine/render/TextureWrapMode.hpp"

// The per-pixel arithmetic of the rasteriser, in integers so that every run gives the same bytes. A
// pixel is packed into 32 bits as the bytes r, g, b, a in memory (r the lowest byte), and two
// channels at a time go through one multiplication (16 bits each).
namespace Engine::Render {

constexpr uint32_t kLanes = 0x00FF00FFu;
constexpr uint32_t kOpaque = 0xFF000000u;

inline uint32_t Pack(const Color32& c) {
  uint32_t p;
  std::memcpy(&p, static_cast<const void*>(&c), 4);
  return p;
}
inline void Store(Color32& pixel, uint32_t p) { std::memcpy(static_cast<void*>(&pixel), &p, 4); }
inline uint32_t AlphaOf(uint32_t p) { return p >> 24; }

// Stores p into count pixels from at. Runs vary in length, so the stores overlap rather than end in
// a loop of single pixels, whose exit the processor would mispredict.
inline void Fill(Color32* at, int32_t count, uint32_t p) {
  if (count <= 0) return;
#if defined(__SSE2__)
  if (count >= 4) {
    __m128i four = _mm_set1_epi32(static_cast<int32_t>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + count - 4), four);
    for (int32_t i = 4; i < count - 4; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), four);
    return;
  }
  Store(at[0], p);  // one to three pixels
  Store(at[count / 2], p);
  Store(at[count - 1], p);
#else
  for (int32_t i = 0; i < count; ++i) Store(at[i], p);
#endif
}

// x / 255 rounded to the nearest, for x in 0..65025.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
// The same in both 16-bit lanes.
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// A 16.16 fixed-point channel value rounded into 0..255.
inline int32_t ClampByte(int64_t fixed16) {
  int64_t value = (fixed16 + 32768) >> 16;
  return static_cast<int32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// a + (b - a) × f / 256 per channel, f in 0..256.
[[gnu::always_inline]] inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
  uint32_t ag = ((((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) >> 8) & kLanes;
  return rb | (ag << 8);
}

// Per channel texel × tint / 255.
[[gnu::always_inline]] inline uint32_t Modulate(uint32_t texel, uint32_t tint) {
  uint32_t r = Div255((texel & 255) * (tint & 255));
  uint32_t g = Div255(((texel >> 8) & 255) * ((tint >> 8) & 255));
  uint32_t b = Div255(((texel >> 16) & 255) * ((tint >> 16) & 255));
  uint32_t a = Div255((texel >> 24) * (tint >> 24));
  return r | (g << 8) | (b << 16) | (a << 24);
}

// Straight-alpha "over": the source's share by its alpha, the destination's by what it leaves.
[[gnu::always_inline]] inline void BlendOver(Color32& pixel, uint32_t src) {
  uint32_t sa = AlphaOf(src);
  if (sa == 0) return;
  if (sa == 255) {
    Store(pixel, src);
    return;
  }
  uint32_t dst = Pack(pixel), keep = 255 - sa;
  if (AlphaOf(dst) == 255) {
    uint32_t rb = Div255Lanes((src & kLanes) * sa + (dst & kLanes) * keep);
    uint32_t g = Div255Lanes(((src >> 8) & 0xFF) * sa + ((dst >> 8) & 0xFF) * keep);
    Store(pixel, rb | (g << 8) | kOpaque);
    return;
  }
  uint32_t ws = sa * 255, wd = AlphaOf(dst) * keep, sum = ws + wd;
  auto mix = [&](uint32_t shift) {
    uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    return ((s * ws + d * wd + sum / 2) / sum) << shift;
  };
  Store(pixel, mix(0) | mix(8) | mix(16) | (Div255(sum) << 24));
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
    case TextureWrapMode::Clamp: break;
  }
  return i < 0 ? 0 : n - 1;
}

// A texture's texels (row 0 at the bottom), read at texel coordinates in 16.16 fixed point: nearest,
// or bilinear between the four texels around the point (texel centres at half coordinates).
// kInside reads without wrapping, for points known to lie inside the texture.
struct Sampler {
  const Color32* texels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
  // Per texel, the column of the last equal texel from it along its row; null when not reckoned.
  const uint16_t* sameAlongRows = nullptr;
  // Per row, the first and last column of its longest run of opaque texels (first > last when none);
  // null when not reckoned.
  const int32_t* opaqueRuns = nullptr;

  template <bool kInside>
  [[gnu::always_inline]] uint32_t Texel(int32_t x, int32_t y) const {
    if constexpr (!kInside) {
      x = WrapIndex(x, width, wrap);
      y = WrapIndex(y, height, wrap);
    }
    return Pack(texels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
  }

  template <bool kInside>
  [[gnu::always_inline]] uint32_t Nearest(int64_t u, int64_t v) const {
    return Texel<kInside>(static_cast<int32_t>(u >> 16), static_cast<int32_t>(v >> 16));
  }

  // The four texels a bilinear read at cell (x, y) blends: (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1).
  struct Corners {
    uint32_t bottomLeft, bottomRight, topLeft, topRight;
  };

  // The corners whose bottom-left texel is at, inside the texture.
  [[gnu::always_inline]] Corners CornersFrom(const Color32* at) const {
    uint64_t bottom, top;
    std::memcpy(&bottom, static_cast<const void*>(at), 8);
    std::memcpy(&top, static_cast<const void*>(at + width), 8);
    return {static_cast<uint32_t>(bottom), static_cast<uint32_t>(bottom >> 32), static_cast<uint32_t>(top),
            static_cast<uint32_t>(top >> 32)};
  }

  template <bool kInside>
  [[gnu::always_inline]] Corners CornersAt(int32_t x, int32_t y) const {
    if constexpr (kInside)
      return CornersFrom(texels + static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    return {Texel<false>(x, y), Texel<false>(x + 1, y), Texel<false>(x, y + 1), Texel<false>(x + 1, y + 1)};
  }

  // The corners blended across by fx, then the two rows by fy (each in 0..255), two channels at a time.
  [[gnu::always_inline]] static uint32_t BlendInLanes(const Corners& c, uint32_t fx, uint32_t fy) {
    return Lerp(Lerp(c.bottomLeft, c.bottomRight, fx), Lerp(c.topLeft, c.topRight, fx), fy);
  }

  // BlendInLanes four channels at a time where SSE2 is there: the same arithmetic, the same bytes.
  [[gnu::always_inline]] static uint32_t Blend(const Corners& c, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    // a (256 - f) + b f as 256 a + (b - a) f: its value lies in 0..65280, so 16-bit lanes that wrap
    // on the way still end on it.
    __m128i zero = _mm_setzero_si128();
    auto two = [&](uint32_t first, uint32_t second) {
      return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int32_t>(first)),
                                                  _mm_cvtsi32_si128(static_cast<int32_t>(second))),
                               zero);
    };
    auto lerp = [](__m128i from, __m128i to, uint32_t f) {
      __m128i step = _mm_mullo_epi16(_mm_sub_epi16(to, from), _mm_set1_epi16(static_cast<short>(f)));
      return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(from, 8), step), 8);
    };
    __m128i rows = lerp(two(c.bottomLeft, c.topLeft), two(c.bottomRight, c.topRight), fx);  // bottom, top
    __m128i result = lerp(rows, _mm_srli_si128(rows, 8), fy);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(result, zero)));
#else
    return BlendInLanes(c, fx, fy);
#endif
  }

  template <bool kInside>
  [[gnu::always_inline]] uint32_t Bilinear(int64_t u, int64_t v) const {
    u -= 32768;
    v -= 32768;
    auto x = static_cast<int32_t>(u >> 16), y = static_cast<int32_t>(v >> 16);
    auto fx = static_cast<uint32_t>((u >> 8) & 255), fy = static_cast<uint32_t>((v >> 8) & 255);
    // The wrapping read keeps the lanes, so that a test can hold the two forms to the same bytes.
    if constexpr (kInside) return Blend(CornersAt<true>(x, y), fx, fy);
    return BlendInLanes(CornersAt<false>(x, y), fx, fy);
  }

  // Of a straight run of points (u, v) + k (du, dv), k in [0, count), the steps [first, last] that
  // read inside the texture (with the neighbour a bilinear read takes); first > last when none do.
  // The steps come from floating point (perDu and perDv are 1 / du and 1 / dv, any value when those
  // are 0) and are checked exactly at both ends (the inside of a straight run is one piece), so only
  // steps that surely read inside are given.
  void InsideSteps(int64_t u, int64_t v, int64_t du, int64_t dv, double perDu, double perDv, int32_t count,
                   bool bilinear, int32_t& first, int32_t& last) const {
    int64_t shift = bilinear ? 32768 : 0, margin = bilinear ? 1 : 0;
    auto readsInside = [&](int64_t k) {
      int64_t x = (u + du * k - shift) >> 16, y = (v + dv * k - shift) >> 16;
      return x >= 0 && y >= 0 && x + margin < width && y + margin < height;
    };
    double lo = 0, hi = count - 1;
    // p + dp k within [min, max] for both coordinates.
    auto limit = [&](int64_t p, int64_t dp, double perDp, int64_t size) {
      double min = static_cast<double>(shift - p), max = static_cast<double>(((size - margin) << 16) + shift - 1 - p);
      if (dp == 0) {
        if (min > 0 || max < 0) hi = -1;
        return;
      }
      double a = min * perDp, b = max * perDp;
      lo = std::max(lo, std::min(a, b));
      hi = std::min(hi, std::max(a, b));
    };
    limit(u, du, perDu, width);
    limit(v, dv, perDv, height);
    auto from = static_cast<int64_t>(lo), to = static_cast<int64_t>(std::max(hi, lo - 1));
    while (from <= to && !readsInside(from)) ++from;
    while (to >= from && !readsInside(to)) --to;
    first = static_cast<int32_t>(from);
    last = static_cast<int32_t>(to);
  }
};

}  // namespace Engine::Render
