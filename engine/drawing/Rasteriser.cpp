#include "engine/drawing/Rasteriser.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/drawing/GlyphCache.hpp"
#include "engine/drawing/PixelOps.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/threads/ThreadPool.hpp"

namespace Engine::Render {

namespace {

constexpr int32_t kTileRows = 16;
// Below this many pixels a target is drawn on the calling thread: waking the pool's helpers costs more
// than the whole draw of a small render texture.
constexpr size_t kPooledPixels = 256 * 128;
constexpr double kSubpixels = 256;     // fixed-point steps per pixel of the edge tests
constexpr float kGuardBand = 1 << 20;  // vertices beyond this many pixels are pulled in

enum class Sampling { None, Nearest, Bilinear };
// How a triangle's colour varies: white everywhere (texels as they are), one colour, or interpolated.
enum class Tint { White, Flat, Varying };

// One edge's test: a pixel centre (X, Y in subpixels) lies inside when a X + b Y + c >= bias.
struct Edge {
  int64_t a = 0, b = 0, c = 0, bias = 0;
  double perA = 0;  // 1 / a; 0 when a is
};

// A value over the target: at pixel centre (px, py) it is a px + b py + c.
struct Plane {
  double a = 0, b = 0, c = 0;
  double At(double x, double y) const { return a * x + b * y + c; }
};

// What an item does to the pixels besides blending colour, when it does more.
struct Rules {
  SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
  uint8_t maskBits = 0;
  bool writesMask = false;  // a sprite mask: sets maskBits where the alpha exceeds cutoff
  int32_t cutoff = 0;
  bool testsStencil = false;
  StencilOp stencilOp = StencilOp::Keep;
  uint8_t stencilRef = 0;
  bool colorWrite = true;
};

struct Triangle {
  const Sampler* sampler = nullptr;  // null: white
  const Rules* rules = nullptr;      // null: blend only
  Sampling sampling = Sampling::None;
  bool flatColor = true;
  Edge edges[3];         // the slanted ones first
  int32_t slantedEdges = 3;  // the others are folded into the box
  int32_t xMin = 0, xMax = -1, yMin = 0, yMax = -1;  // pixels, inclusive
  Plane u, v;                                       // texels
  int64_t du = 0, dv = 0;                           // their steps along a row, 16.16
  double perDu = 0, perDv = 0;                      // 1 / du and 1 / dv; 0 when they are
  // Draws no rules, an opaque flat colour and, when textured, reads along texel rows with their runs
  // known: its opaque pixels hide what earlier triangles drew there.
  bool occludes = false;
  Plane color[4];                                   // 0..255
  uint32_t flat = 0xFFFFFFFFu;                      // packed
};

// The rows of one tile being drawn.
struct TileRows {
  Color32* pixels;
  uint8_t* maskBits;  // null when no item uses sprite masks
  uint8_t* stencil;   // null when no item changes the stencil
  int32_t width;
  int32_t firstRow;
};

// x rounded to the nearest integer (halves away from zero), inline.
inline int64_t Round(double x) { return x >= 0 ? static_cast<int64_t>(x + 0.5) : -static_cast<int64_t>(-x + 0.5); }

Plane PlaneThrough(const Vector2 (&p)[3], double f0, double f1, double f2) {
  double x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y, x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
  double area = x1 * y2 - x2 * y1;
  Plane plane;
  if (area == 0) return plane.c = f0, plane;
  plane.a = ((f1 - f0) * y2 - (f2 - f0) * y1) / area;
  plane.b = ((f2 - f0) * x1 - (f1 - f0) * x2) / area;
  plane.c = f0 - plane.a * p[0].x - plane.b * p[0].y;
  return plane;
}

// Narrows [lo, hi] (within [min, max]) to the pixels n whose centre passes an edge's test along one
// axis, a (256 n + 128) + k >= bias; false when none is left. The bound comes from floating point
// (perA is 1 / a), then is made exact by the integer test on both sides.
bool NarrowByEdge(int64_t a, double perA, int64_t k, int64_t bias, int64_t min, int64_t max, int64_t& lo, int64_t& hi) {
  auto inside = [&](int64_t n) { return a * (256 * n + 128) + k >= bias; };
  if (a == 0) return k >= bias && lo <= hi;
  // Within [min, max] (one beyond on each side), so the corrections stay short.
  double crossing = (static_cast<double>(bias - k) * perA - 128) / 256;
  crossing = std::clamp(crossing, static_cast<double>(min - 1), static_cast<double>(max + 1));
  if (a > 0) {  // inside from the crossing upwards
    auto n = static_cast<int64_t>(crossing);  // truncated: the corrections find the bound either way
    while (n <= max && !inside(n)) ++n;
    while (n > min && inside(n - 1)) --n;
    lo = std::max(lo, n);
  } else {  // inside up to the crossing
    auto n = static_cast<int64_t>(crossing);
    while (n >= min && !inside(n)) --n;
    while (n < max && inside(n + 1)) ++n;
    hi = std::min(hi, n);
  }
  return lo <= hi;
}

// The pixel columns [first, last] of row y (pixel centre y + 0.5) inside the triangle, by the edges
// that depend on both coordinates (the others are in its box).
bool SpanOf(const Triangle& t, int32_t y, int32_t& first, int32_t& last) {
  int64_t lo = t.xMin, hi = t.xMax;
  int64_t py = static_cast<int64_t>(y) * 256 + 128;
  for (int32_t i = 0; i < t.slantedEdges; ++i) {
    const Edge& e = t.edges[i];
    if (!NarrowByEdge(e.a, e.perA, e.b * py + e.c, e.bias, t.xMin, t.xMax, lo, hi)) return false;
  }
  first = static_cast<int32_t>(lo);
  last = static_cast<int32_t>(hi);
  return true;
}

// Per texel, the column of the last texel equal to it from it along its row: where bilinear runs along
// a row of the picture end. Reckoned for pictures up to this many texels (a cost per draw).
constexpr int32_t kMostTexelsWithRuns = 1 << 16;

// Per texel row, the first and last column of its longest run of opaque texels (1, 0 when none).
std::vector<int32_t> OpaqueRuns(const Color32* texels, int32_t width, int32_t height) {
  std::vector<int32_t> runs(2 * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    const Color32* row = texels + static_cast<size_t>(y) * static_cast<size_t>(width);
    int32_t bestFirst = 1, bestLast = 0;
    for (int32_t x = 0; x < width;) {
      if (row[x].a != 255) {
        ++x;
        continue;
      }
      int32_t first = x;
      while (x < width && row[x].a == 255) ++x;
      if (x - first > bestLast - bestFirst + 1) bestFirst = first, bestLast = x - 1;
    }
    runs[2 * static_cast<size_t>(y)] = bestFirst;
    runs[2 * static_cast<size_t>(y) + 1] = bestLast;
  }
  return runs;
}

std::vector<uint16_t> SameAlongRows(const Color32* texels, int32_t width, int32_t height) {
  std::vector<uint16_t> lastEqual(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    auto last = static_cast<uint16_t>(width - 1);
    lastEqual[row + static_cast<size_t>(width - 1)] = last;
    for (int32_t x = width - 2; x >= 0; --x) {
      size_t at = row + static_cast<size_t>(x);
      if (Pack(texels[at]) != Pack(texels[at + 1])) last = static_cast<uint16_t>(x);
      lastEqual[at] = last;
    }
  }
  return lastEqual;
}

// Applies the item's rules to one pixel; false when it draws no colour there.
bool PassRules(const Rules& rules, uint32_t src, uint8_t* maskBits, uint8_t* stencil) {
  if (rules.interaction == SpriteMaskInteraction::VisibleInsideMask && (*maskBits & rules.maskBits) == 0) return false;
  if (rules.interaction == SpriteMaskInteraction::VisibleOutsideMask && (*maskBits & rules.maskBits) != 0) return false;
  if (rules.writesMask) {
    if (static_cast<int32_t>(AlphaOf(src)) > rules.cutoff) *maskBits |= rules.maskBits;
    return false;
  }
  if (rules.testsStencil) {
    if (*stencil != rules.stencilRef) return false;
    if (rules.stencilOp == StencilOp::Increment) *stencil = static_cast<uint8_t>(rules.stencilRef + 1);
    if (rules.stencilOp == StencilOp::Decrement) *stencil = static_cast<uint8_t>(rules.stencilRef - 1);
  }
  return rules.colorWrite;
}

// The row of a span in the tile: its pixels and, when the tile has them, its mask bits and stencil.
struct SpanRow {
  Color32* pixels;
  uint8_t* maskBits;
  uint8_t* stencil;

  SpanRow(const TileRows& tile, size_t rowStart)
      : pixels(tile.pixels + rowStart),
        maskBits(tile.maskBits ? tile.maskBits + rowStart : nullptr),
        stencil(tile.stencil ? tile.stencil + rowStart : nullptr) {}
};

// Blends src into pixel x of the row, through the item's rules when it has any.
template <bool kRules>
[[gnu::always_inline]] inline void Put(const Triangle& t, const SpanRow& row, int32_t x, uint32_t src) {
  if (AlphaOf(src) == 0) return;
  if constexpr (kRules) {
    uint8_t none = 0;
    if (!PassRules(*t.rules, src, row.maskBits ? row.maskBits + x : &none, row.stencil ? row.stencil + x : &none))
      return;
  }
  BlendOver(row.pixels[x], src);
}

// The span's colour at each pixel: the tint alone, or the texel read there times the tint.
template <Sampling kSampling, Tint kTint, bool kRules, bool kInside>
void DrawPixels(const Triangle& t, const TileRows& tile, size_t rowStart, int32_t first, int32_t last, int64_t u,
                int64_t du, int64_t v, int64_t dv, const int64_t (&start)[4], const int64_t (&step)[4]) {
  const SpanRow row(tile, rowStart);
  int64_t channel[4] = {start[0], start[1], start[2], start[3]};
  for (int32_t x = first; x <= last; ++x) {
    uint32_t tint = t.flat;
    if constexpr (kTint == Tint::Varying) {
      tint = static_cast<uint32_t>(ClampByte(channel[0])) | static_cast<uint32_t>(ClampByte(channel[1])) << 8 |
             static_cast<uint32_t>(ClampByte(channel[2])) << 16 | static_cast<uint32_t>(ClampByte(channel[3])) << 24;
      for (int i = 0; i < 4; ++i) channel[i] += step[i];
    }
    uint32_t src = tint;
    if constexpr (kSampling != Sampling::None) {
      uint32_t texel =
          kSampling == Sampling::Nearest ? t.sampler->Nearest<kInside>(u, v) : t.sampler->Bilinear<kInside>(u, v);
      src = kTint == Tint::White ? texel : Modulate(texel, tint);
      u += du;
      v += dv;
    }
    Put<kRules>(t, row, x, src);
  }
}

// Puts one source over pixels [first, end) of the row: filled, skipped or blended.
template <bool kRules>
[[gnu::always_inline]] inline void PutRun(const Triangle& t, const SpanRow& row, int32_t first, int32_t end,
                                          uint32_t src) {
  if (AlphaOf(src) == 0) return;
  if (AlphaOf(src) == 255 && !kRules) {
    Fill(row.pixels + first, end - first, src);
    return;
  }
  for (int32_t x = first; x < end; ++x) Put<kRules>(t, row, x, src);
}

// DrawPixels for bilinear reads with one colour over the span: a magnified picture reads each cell of
// four texels for several pixels in a row, and most cells are of one colour (or, where v stays along
// the span, of rows of one colour), which gives every pixel reading the cell the same source.
template <Tint kTint, bool kRules, bool kInside, bool kRowsStay>
void DrawBilinearRuns(const Triangle& t, const TileRows& tile, size_t rowStart, int32_t first, int32_t last, int64_t u,
                      int64_t du, int64_t v, int64_t dv) {
  const Sampler sampler = *t.sampler;  // a copy, which the pixel stores cannot change
  const uint32_t tint = t.flat;
  const SpanRow row(tile, rowStart);
  // Where the rows stay, so do the texel rows read, and a cell's run ends at a known u when u grows.
  const int64_t rowsV = v - 32768;
  const auto rowsY = static_cast<int32_t>(rowsV >> 16);
  const auto rowsFy = static_cast<uint32_t>((rowsV >> 8) & 255);
  // The texel rows read (wrapped once for the span where reads leave the picture).
  const int32_t bottomY = !kRowsStay ? 0 : kInside ? rowsY : WrapIndex(rowsY, sampler.height, sampler.wrap);
  const int32_t topY = !kRowsStay ? 0 : kInside ? rowsY + 1 : WrapIndex(rowsY + 1, sampler.height, sampler.wrap);
  const Color32* bottom = sampler.texels + static_cast<size_t>(bottomY) * static_cast<size_t>(sampler.width);
  const Color32* top = sampler.texels + static_cast<size_t>(topY) * static_cast<size_t>(sampler.width);
  const double perStep = t.perDu;
  const bool runsKnown = kRowsStay && du > 0 && sampler.sameAlongRows;
  const uint16_t* sameBottom =
      runsKnown ? sampler.sameAlongRows + static_cast<size_t>(bottomY) * static_cast<size_t>(sampler.width) : nullptr;
  const uint16_t* sameTop =
      runsKnown ? sampler.sameAlongRows + static_cast<size_t>(topY) * static_cast<size_t>(sampler.width) : nullptr;
  int32_t x = first;
  while (x <= last) {
    int64_t cu = u - 32768, cv = kRowsStay ? rowsV : v - 32768;
    auto cellX = static_cast<int32_t>(cu >> 16), cellY = kRowsStay ? rowsY : static_cast<int32_t>(cv >> 16);
    auto fy = kRowsStay ? rowsFy : static_cast<uint32_t>((cv >> 8) & 255);
    Sampler::Corners c;
    if constexpr (kRowsStay && kInside) {
      c = sampler.CornersFrom(bottom + cellX);
    } else if constexpr (kRowsStay) {
      size_t left = static_cast<size_t>(WrapIndex(cellX, sampler.width, sampler.wrap)),
             right = static_cast<size_t>(WrapIndex(cellX + 1, sampler.width, sampler.wrap));
      c = {Pack(bottom[left]), Pack(bottom[right]), Pack(top[left]), Pack(top[right])};
    } else {
      c = sampler.CornersAt<kInside>(cellX, cellY);
    }
    bool steady = c.bottomLeft == c.bottomRight && c.topLeft == c.topRight && (kRowsStay || c.bottomLeft == c.topLeft);
    if (!steady) {
      // Pixel by pixel while the read stays in this cell.
      do {
        uint32_t texel = Sampler::Blend(c, static_cast<uint32_t>(((u - 32768) >> 8) & 255),
                                        kRowsStay ? fy : static_cast<uint32_t>(((v - 32768) >> 8) & 255));
        Put<kRules>(t, row, x, kTint == Tint::White ? texel : Modulate(texel, tint));
        ++x;
        u += du;
        v += dv;
      } while (x <= last && static_cast<int32_t>((u - 32768) >> 16) == cellX &&
               (kRowsStay || static_cast<int32_t>((v - 32768) >> 16) == cellY));
      continue;
    }
    uint32_t texel = c.bottomLeft == c.topLeft ? c.bottomLeft : Lerp(c.bottomLeft, c.topLeft, fy);
    uint32_t src = kTint == Tint::White ? texel : Modulate(texel, tint);
    int32_t end = x;
    if (kRowsStay && du > 0) {
      int64_t border = ((static_cast<int64_t>(cellX) + 1) << 16) + 32768;  // the next cell's first u
      if (runsKnown && (kInside || (cellX >= 0 && cellX + 1 < sampler.width))) {
        // The cells up to lastEqual - 1 read the same two colours: one run across them all.
        int32_t lastEqual = std::min(sameBottom[cellX], sameTop[cellX]);
        if (lastEqual > cellX) border = (static_cast<int64_t>(lastEqual) << 16) + 32768;
      }
      // The steps up to the border, from a floating-point division made exact by the tests. The
      // estimate is never over and at most two short: two corrections without branches, then loops
      // that only guard.
      const int64_t remaining = last - x + 1;
      auto steps =
          static_cast<int64_t>(std::min(static_cast<double>(border - u) * perStep, static_cast<double>(remaining)));
      steps += static_cast<int64_t>((steps < remaining) & (u + steps * du < border));
      steps += static_cast<int64_t>((steps < remaining) & (u + steps * du < border));
      while ((steps > 1) & (u + (steps - 1) * du >= border)) --steps;
      while ((steps < remaining) & (u + steps * du < border)) ++steps;
      steps = std::max<int64_t>(steps, 1);
      end = x + static_cast<int32_t>(steps);
      u += steps * du;
    } else {
      do {
        ++end;
        u += du;
        v += dv;
      } while (end <= last && static_cast<int32_t>((u - 32768) >> 16) == cellX &&
               (kRowsStay || static_cast<int32_t>((v - 32768) >> 16) == cellY));
    }
    PutRun<kRules>(t, row, x, end, src);
    x = end;
  }
}

// The pixels of a span read from its texture: by runs where a bilinear read has a flat tint, else
// pixel by pixel.
template <Sampling kSampling, Tint kTint, bool kRules, bool kInside>
void DrawSampledPixels(const Triangle& t, const TileRows& tile, size_t rowStart, int32_t first, int32_t last, int64_t u,
                       int64_t du, int64_t v, int64_t dv, const int64_t (&start)[4], const int64_t (&step)[4]) {
  if constexpr (kSampling == Sampling::Bilinear && kTint != Tint::Varying) {
    if (dv == 0)
      DrawBilinearRuns<kTint, kRules, kInside, true>(t, tile, rowStart, first, last, u, du, v, dv);
    else
      DrawBilinearRuns<kTint, kRules, kInside, false>(t, tile, rowStart, first, last, u, du, v, dv);
  } else
    DrawPixels<kSampling, kTint, kRules, kInside>(t, tile, rowStart, first, last, u, du, v, dv, start, step);
}

// Columns [first, last] of one row.
struct Columns {
  int32_t first, last;
};

// A span of a triangle: columns [first, last] of row y, the texel coordinates its steps start from
// (16.16, at the first pixel's centre; 0 when untextured) and its pieces to draw, [piecesBegin,
// piecesEnd) of the tile's pieces.
struct SpanPieces {
  int32_t y, first, last;
  uint32_t piecesBegin, piecesEnd;
  int64_t u, v;
};

// Draws the pieces (left to right, within it) of the span, with the steps of the whole span, so a
// piece gets the bytes the whole span gives there.
template <Sampling kSampling, Tint kTint, bool kRules>
void DrawSpan(const Triangle& t, const TileRows& tile, const SpanPieces& span, std::span<const Columns> pieces) {
  const int32_t y = span.y, first = span.first, last = span.last;
  size_t rowStart = static_cast<size_t>(y - tile.firstRow) * static_cast<size_t>(tile.width);
  double px = first + 0.5, py = y + 0.5;
  int64_t u = span.u, du = 0, v = span.v, dv = 0;
  if constexpr (kSampling != Sampling::None) {
    du = t.du;
    dv = t.dv;
  }
  int64_t channel[4] = {}, step[4] = {};
  if constexpr (kTint == Tint::Varying)
    for (int i = 0; i < 4; ++i) {
      channel[i] = Round(t.color[i].At(px, py) * 65536);
      step[i] = Round(t.color[i].a * 65536);
    }
  // Columns [from, to] of the piece, their reads inside the texture or not.
  auto draw = [&](const Columns& piece, int32_t from, int32_t to, bool inside) {
    from = std::max(from, piece.first);
    to = std::min(to, piece.last);
    if (from > to) return;
    int64_t k = from - first, pieceChannel[4];
    for (int i = 0; i < 4; ++i) pieceChannel[i] = channel[i] + step[i] * k;
    if (inside)
      DrawSampledPixels<kSampling, kTint, kRules, true>(t, tile, rowStart, from, to, u + du * k, du, v + dv * k, dv,
                                                        pieceChannel, step);
    else
      DrawSampledPixels<kSampling, kTint, kRules, false>(t, tile, rowStart, from, to, u + du * k, du, v + dv * k, dv,
                                                         pieceChannel, step);
  };
  // Runs along one texel row whose ends are known wrap their two rows once and each run's cell once,
  // the same bytes as reads known to stay inside: their pieces are drawn whole, without finding where
  // they stay inside. (Without known runs, each pixel reads a cell of its own, cheaper unwrapped.)
  if (kSampling == Sampling::Bilinear && kTint != Tint::Varying && dv == 0 && du > 0 && t.sampler->sameAlongRows) {
    for (const Columns& piece : pieces) draw(piece, piece.first, piece.last, false);
    return;
  }
  // Elsewhere the reads that stay inside the texture skip the wrapping: the middle of the span, as a rule.
  int32_t inFirst = 0, inLast = last - first;
  if constexpr (kSampling != Sampling::None)
    t.sampler->InsideSteps(u, v, du, dv, t.perDu, t.perDv, last - first + 1, kSampling == Sampling::Bilinear, inFirst,
                           inLast);
  for (const Columns& piece : pieces) {
    if (inFirst > inLast) {
      draw(piece, first, last, false);
      continue;
    }
    draw(piece, first, first + inFirst - 1, false);
    draw(piece, first + inFirst, first + inLast, true);
    draw(piece, first + inLast + 1, last, false);
  }
}

template <Sampling kSampling, Tint kTint>
void DrawSpanWithRules(const Triangle& t, const TileRows& tile, const SpanPieces& span,
                       std::span<const Columns> pieces) {
  if (t.rules)
    DrawSpan<kSampling, kTint, true>(t, tile, span, pieces);
  else
    DrawSpan<kSampling, kTint, false>(t, tile, span, pieces);
}

template <Sampling kSampling>
void DrawSpanOfKind(const Triangle& t, const TileRows& tile, const SpanPieces& span, std::span<const Columns> pieces) {
  if (!t.flatColor)
    DrawSpanWithRules<kSampling, Tint::Varying>(t, tile, span, pieces);
  else if (t.flat == 0xFFFFFFFFu && kSampling != Sampling::None)
    DrawSpanWithRules<kSampling, Tint::White>(t, tile, span, pieces);
  else
    DrawSpanWithRules<kSampling, Tint::Flat>(t, tile, span, pieces);
}

void DrawSpanPieces(const Triangle& t, const TileRows& tile, const SpanPieces& span, std::span<const Columns> pieces) {
  switch (t.sampling) {
    case Sampling::None: DrawSpanOfKind<Sampling::None>(t, tile, span, pieces); break;
    case Sampling::Nearest: DrawSpanOfKind<Sampling::Nearest>(t, tile, span, pieces); break;
    case Sampling::Bilinear: DrawSpanOfKind<Sampling::Bilinear>(t, tile, span, pieces); break;
  }
}

// The columns [from, to] of the span [first, last] of row y where an occluding triangle surely writes
// opaque pixels: all of it untextured, else where its reads take only opaque texels of the rows' runs;
// from > to when none.
void OpaquePart(const Triangle& t, const SpanPieces& span, int32_t& from, int32_t& to) {
  const int32_t first = span.first, last = span.last;
  from = first;
  to = last;
  if (t.sampling == Sampling::None) return;
  from = 1;
  to = 0;
  bool bilinear = t.sampling == Sampling::Bilinear;
  int64_t shift = bilinear ? 32768 : 0;
  // As DrawSpan reads them, less the bilinear half texel.
  int64_t u = span.u - shift, v = span.v - shift;
  auto row = static_cast<int32_t>(v >> 16);
  if (row < 0 || row + (bilinear ? 1 : 0) >= t.sampler->height) return;
  int32_t lo = t.sampler->opaqueRuns[2 * row], hi = t.sampler->opaqueRuns[2 * row + 1];
  if (bilinear) {  // both rows, and the cell's right texel too
    lo = std::max(lo, t.sampler->opaqueRuns[2 * row + 2]);
    hi = std::min(hi, t.sampler->opaqueRuns[2 * row + 3]) - 1;
  }
  if (lo > hi) return;
  int64_t min = static_cast<int64_t>(lo) << 16, max = (static_cast<int64_t>(hi) << 16) + 65535, du = t.du;
  auto opaque = [&](int64_t k) {
    int64_t at = u + du * k;
    return at >= min && at <= max;
  };
  // The steps from floating point, then made exact at both ends (the opaque steps are one piece).
  int64_t steps = last - first, kFrom = 0, kTo = steps;
  if (du == 0) {
    if (!opaque(0)) return;
  } else {
    double a = static_cast<double>(min - u) * t.perDu, b = static_cast<double>(max - u) * t.perDu;
    kFrom = static_cast<int64_t>(std::clamp(std::min(a, b), 0.0, static_cast<double>(steps)));
    kTo = static_cast<int64_t>(std::clamp(std::max(a, b), 0.0, static_cast<double>(steps)));
    while (kFrom <= kTo && !opaque(kFrom)) ++kFrom;
    while (kFrom > 0 && opaque(kFrom - 1)) --kFrom;
    while (kTo >= kFrom && !opaque(kTo)) --kTo;
    while (kTo < steps && kTo >= kFrom && opaque(kTo + 1)) ++kTo;
  }
  if (kFrom > kTo) return;
  from = first + static_cast<int32_t>(kFrom);
  to = first + static_cast<int32_t>(kTo);
}

// The columns of a row that later occluders write opaque, a bit each (columns 0 up to the width).
class Coverage {
 public:
  void Clear(int32_t width) { words_.assign(static_cast<size_t>((width + 63) / 64), 0); }

  // Calls draw(first, last) for each piece of [first, last] left uncovered, left to right.
  template <typename Draw>
  void ForEachUncovered(int32_t first, int32_t last, Draw&& draw) const {
    for (int32_t x = Next(false, first, last); x <= last;) {
      int32_t end = Next(true, x, last);
      draw(x, end - 1);
      x = Next(false, end, last);
    }
  }

  // Whether [first, last] is all covered.
  bool Covers(int32_t first, int32_t last) const { return Next(false, first, last) > last; }

  void Add(int32_t first, int32_t last) {
    auto word = static_cast<size_t>(first >> 6), lastWord = static_cast<size_t>(last >> 6);
    uint64_t head = ~uint64_t{0} << (first & 63), tail = ~uint64_t{0} >> (63 - (last & 63));
    if (word == lastWord) {
      words_[word] |= head & tail;
      return;
    }
    words_[word] |= head;
    for (++word; word < lastWord; ++word) words_[word] = ~uint64_t{0};
    words_[lastWord] |= tail;
  }

 private:
  // The first column of [from, last] that is covered (or not), last + 1 when none is.
  int32_t Next(bool covered, int32_t from, int32_t last) const {
    if (from > last) return last + 1;
    uint64_t flip = covered ? 0 : ~uint64_t{0};
    auto word = static_cast<size_t>(from >> 6), lastWord = static_cast<size_t>(last >> 6);
    uint64_t bits = (words_[word] ^ flip) & (~uint64_t{0} << (from & 63));
    while (!bits) {
      if (++word > lastWord) return last + 1;
      bits = words_[word] ^ flip;
    }
    return std::min(static_cast<int32_t>(word * 64) + std::countr_zero(bits), last + 1);
  }

  std::vector<uint64_t> words_;
};

// A tile's scratch, kept by its thread from draw to draw.
struct TileScratch {
  std::vector<SpanPieces> spans;
  std::vector<Columns> pieces;
  std::vector<uint32_t> spansEnd;  // per triangle of the tile, front to back
  Coverage covered[kTileRows];
};

// The viewport's clear of a tile's rows: columns [x0, x1) of rows [y0, y1) to the background.
struct Clear {
  bool wanted;
  uint32_t background;
  int32_t x0, x1, y0, y1;
};

// Draws the tile's triangles in order after its clear, less the pixels a later occluder writes over:
// found front to back, with the columns occluders cover on each row.
void DrawTriangles(const std::vector<const Triangle*>& triangles, const TileRows& tile, int32_t rowEnd,
                   const Clear& clear) {
  thread_local TileScratch tileScratch;
  TileScratch& scratch = tileScratch;
  scratch.spans.clear();
  scratch.pieces.clear();
  scratch.spansEnd.clear();
  for (Coverage& row : scratch.covered) row.Clear(tile.width);
  for (auto at = triangles.rbegin(); at != triangles.rend(); ++at) {
    const Triangle& t = **at;
    int32_t from = std::max(t.yMin, tile.firstRow), to = std::min(t.yMax, rowEnd - 1);
    for (int32_t y = from; y <= to; ++y) {
      Coverage& covered = scratch.covered[y - tile.firstRow];
      if (!t.rules && covered.Covers(t.xMin, t.xMax)) continue;
      int32_t first = 0, last = 0;
      if (!SpanOf(t, y, first, last)) continue;
      auto piecesBegin = static_cast<uint32_t>(scratch.pieces.size());
      if (t.rules)
        scratch.pieces.push_back({first, last});  // its mask and stencil still change
      else
        covered.ForEachUncovered(first, last, [&](int32_t pieceFirst, int32_t pieceLast) {
          scratch.pieces.push_back({pieceFirst, pieceLast});
        });
      auto piecesEnd = static_cast<uint32_t>(scratch.pieces.size());
      if (piecesBegin == piecesEnd) continue;  // all of it hidden already
      int64_t u = 0, v = 0;
      if (t.sampling != Sampling::None) {
        u = Round(t.u.At(first + 0.5, y + 0.5) * 65536);
        v = Round(t.v.At(first + 0.5, y + 0.5) * 65536);
      }
      const SpanPieces& span = scratch.spans.emplace_back(SpanPieces{y, first, last, piecesBegin, piecesEnd, u, v});
      if (!t.occludes) continue;
      int32_t opaqueFirst = 0, opaqueLast = -1;
      OpaquePart(t, span, opaqueFirst, opaqueLast);
      if (opaqueFirst <= opaqueLast) covered.Add(opaqueFirst, opaqueLast);
    }
    scratch.spansEnd.push_back(static_cast<uint32_t>(scratch.spans.size()));
  }
  if (clear.wanted)
    for (int32_t y = std::max(tile.firstRow, clear.y0); y < std::min(rowEnd, clear.y1); ++y) {
      Color32* row = tile.pixels + static_cast<size_t>(y - tile.firstRow) * static_cast<size_t>(tile.width);
      scratch.covered[y - tile.firstRow].ForEachUncovered(clear.x0, clear.x1 - 1, [&](int32_t first, int32_t last) {
        Fill(row + first, last - first + 1, clear.background);
      });
    }
  for (size_t i = 0; i < triangles.size(); ++i) {
    size_t front = triangles.size() - 1 - i;
    uint32_t begin = front == 0 ? 0 : scratch.spansEnd[front - 1], end = scratch.spansEnd[front];
    for (uint32_t at = begin; at < end; ++at) {
      const SpanPieces& span = scratch.spans[at];
      DrawSpanPieces(
          *triangles[i], tile, span,
          std::span<const Columns>(scratch.pieces).subspan(span.piecesBegin, span.piecesEnd - span.piecesBegin));
    }
  }
}

// The integer scissor of the viewport, rounded as a camera's clear is.
struct PixelBox {
  int32_t x0, y0, x1, y1;  // [x0, x1) × [y0, y1)
};

PixelBox ScissorOf(const RenderSnapshot& s) {
  int32_t x0 = Mathf::RoundToInt(s.viewport.x()), y0 = Mathf::RoundToInt(s.viewport.y());
  int32_t x1 = x0 + Mathf::RoundToInt(s.viewport.width()), y1 = y0 + Mathf::RoundToInt(s.viewport.height());
  return {std::max(x0, 0), std::max(y0, 0), std::min(x1, s.width), std::min(y1, s.height)};
}

// Everything a draw needs set up before the tiles run: samplers, rules and triangles.
class Preparation {
 public:
  Preparation(const RenderSnapshot& snapshot, std::span<const Color32> target) : snapshot_(snapshot), target_(target) {
    scissor_ = ScissorOf(snapshot);
    triangles_.reserve(snapshot.indices.size() / 3);
    for (const DrawItem& item : snapshot.items) Prepare(item);
    byTile_.resize(static_cast<size_t>((snapshot.height + kTileRows - 1) / kTileRows));
    for (const Triangle& t : triangles_)
      for (int32_t tile = t.yMin / kTileRows; tile <= t.yMax / kTileRows; ++tile)
        byTile_[static_cast<size_t>(tile)].push_back(&t);
  }

  // The triangles that reach the rows of the tile, in draw order.
  const std::vector<const Triangle*>& TrianglesOf(int32_t tile) const { return byTile_[static_cast<size_t>(tile)]; }
  const PixelBox& scissor() const { return scissor_; }
  bool usesMasks() const { return usesMasks_; }
  bool usesStencil() const { return usesStencil_; }

 private:
  // The item's texture as a sampler; null when it has none, and sets `drawable` false when its
  // texture has no pixels to draw.
  const Sampler* SamplerOf(const DrawItem& item, bool& drawable) {
    drawable = true;
    if (!item.texture) return nullptr;
    const std::vector<Color32>* texels = nullptr;
    if (const auto* texture = dynamic_cast<const Texture2D*>(item.texture))
      texels = &texture->pixels();
    else if (const auto* render = dynamic_cast<const RenderTexture*>(item.texture); render && render->IsCreated())
      texels = &render->pixels();
    int32_t w = item.texture->width(), h = item.texture->height();
    if (!texels || w <= 0 || h <= 0 || texels->size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
      drawable = false;
      return nullptr;
    }
    const Color32* data = texels->data();
    if (data == target_.data()) {
      // Drawing a texture into itself reads it as it was.
      copies_.push_back(std::make_unique<std::vector<Color32>>(texels->begin(), texels->end()));
      data = copies_.back()->data();
    }
    Sampler sampler{data, w, h, item.wrapMode};
    if (item.filterMode != FilterMode::Point && w * h <= kMostTexelsWithRuns) {
      auto [runs, added] = sameAlongRows_.try_emplace(data);
      if (added) runs->second = SameAlongRows(data, w, h);
      sampler.sameAlongRows = runs->second.data();
    }
    if (w * h <= kMostTexelsWithRuns) {
      auto [runs, added] = opaqueRuns_.try_emplace(data);
      if (added) runs->second = OpaqueRuns(data, w, h);
      sampler.opaqueRuns = runs->second.data();
    }
    return &samplers_.emplace_back(sampler);
  }

  const Rules* RulesOf(const DrawItem& item) {
    Rules rules;
    rules.interaction = item.maskInteraction;
    rules.maskBits = item.maskBits;
    rules.writesMask = item.kind == DrawItemKind::SpriteMask;
    rules.cutoff = static_cast<int32_t>(std::clamp(item.alphaCutoff, 0.0f, 1.0f) * 255);
    rules.testsStencil = item.usesStencil && (usesStencil_ || item.stencilOp != StencilOp::Keep);
    rules.stencilOp = item.stencilOp;
    rules.stencilRef = item.stencilRef;
    rules.colorWrite = item.colorWrite;
    if (rules.writesMask || rules.interaction != SpriteMaskInteraction::None) usesMasks_ = true;
    if (item.stencilOp != StencilOp::Keep) usesStencil_ = true;
    bool plain = rules.interaction == SpriteMaskInteraction::None && !rules.writesMask && !rules.testsStencil &&
                 rules.colorWrite;
    return plain ? nullptr : &rules_.emplace_back(rules);
  }

  void Prepare(const DrawItem& item) {
    bool drawable = true;
    const Sampler* sampler = SamplerOf(item, drawable);
    if (!drawable) return;
    const Rules* rules = RulesOf(item);
    PixelBox box = scissor_;
    if (item.clipped) {
      box.x0 = std::max(box.x0, static_cast<int32_t>(std::ceil(item.clipMin.x - 0.5f)));
      box.y0 = std::max(box.y0, static_cast<int32_t>(std::ceil(item.clipMin.y - 0.5f)));
      box.x1 = std::min(box.x1, static_cast<int32_t>(std::ceil(item.clipMax.x - 0.5f)));
      box.y1 = std::min(box.y1, static_cast<int32_t>(std::ceil(item.clipMax.y - 0.5f)));
    }
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    bool text = item.kind == DrawItemKind::Text || item.kind == DrawItemKind::Text3D;
    Sampling sampling = !sampler                               ? Sampling::None
                        : item.filterMode == FilterMode::Point ? Sampling::Nearest
                                                               : Sampling::Bilinear;
    uint32_t triangles = item.indexCount / 3;
    for (uint32_t i = 0; i < triangles; ++i) {
      const uint32_t* corner = &snapshot_.indices[item.firstIndex + 3 * i];
      const Sampler* triangleSampler = sampler;
      Sampling triangleSampling = sampling;
      if (text) {
        triangleSampler = GlyphSampler(item, i / 2);
        if (!triangleSampler) continue;
        triangleSampling = Sampling::Nearest;
      }
      Add(corner, triangleSampler, triangleSampling, rules, box);
    }
  }

  // The glyph cell of the text item's quad, sized to the quad (bottom-left, top-left, top-right,
  // bottom-right corners); null when the glyph cannot be drawn.
  const Sampler* GlyphSampler(const DrawItem& item, uint32_t quad) {
    if (item.glyphCount == 0 || 6 * (quad + 1) > item.indexCount) return nullptr;
    if (quad == lastQuad_ && &item == lastItem_) return lastGlyph_;
    lastItem_ = &item;
    lastQuad_ = quad;
    lastGlyph_ = nullptr;
    const uint32_t* corners = &snapshot_.indices[item.firstIndex + 6 * quad];
    Vector2 bottomLeft = snapshot_.vertices[corners[0]].position, topLeft = snapshot_.vertices[corners[1]].position,
            topRight = snapshot_.vertices[corners[2]].position;
    int32_t w = Mathf::RoundToInt((topRight - topLeft).magnitude());
    int32_t h = Mathf::RoundToInt((topLeft - bottomLeft).magnitude());
    char32_t character = snapshot_.glyphs[item.firstGlyph + quad % item.glyphCount];
    std::shared_ptr<const GlyphCell> cell = GlyphCache::Shared().Cell(character, w, h);
    if (!cell) return nullptr;
    glyphs_.push_back(cell);
    lastGlyph_ =
        &samplers_.emplace_back(Sampler{cell->pixels.data(), cell->width, cell->height, TextureWrapMode::Clamp});
    return lastGlyph_;
  }

  // Folds the upright and level edges, whose bounds stay from row to row, into the triangle's box;
  // false when the box is left empty.
  static bool FoldStraightEdges(Triangle& t) {
    int64_t xMin = t.xMin, xMax = t.xMax, yMin = t.yMin, yMax = t.yMax;
    Edge slanted[3];
    int32_t count = 0;
    for (const Edge& e : t.edges) {
      bool left = true;
      if (e.b == 0)
        left = NarrowByEdge(e.a, e.perA, e.c, e.bias, t.xMin, t.xMax, xMin, xMax);
      else if (e.a == 0)
        left = NarrowByEdge(e.b, 1.0 / static_cast<double>(e.b), e.c, e.bias, t.yMin, t.yMax, yMin, yMax);
      else
        slanted[count++] = e;
      if (!left) return false;
    }
    std::copy(slanted, slanted + count, t.edges);
    t.slantedEdges = count;
    t.xMin = static_cast<int32_t>(xMin);
    t.xMax = static_cast<int32_t>(xMax);
    t.yMin = static_cast<int32_t>(yMin);
    t.yMax = static_cast<int32_t>(yMax);
    return true;
  }

  void Add(const uint32_t* corner, const Sampler* sampler, Sampling sampling, const Rules* rules, const PixelBox& box) {
    const DrawVertex* v[3] = {&snapshot_.vertices[corner[0]], &snapshot_.vertices[corner[1]],
                              &snapshot_.vertices[corner[2]]};
    Vector2 p[3];
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
      p[i] = Vector2(std::clamp(v[i]->position.x, -kGuardBand, kGuardBand),
                     std::clamp(v[i]->position.y, -kGuardBand, kGuardBand));
      if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return;
      X[i] = Round(static_cast<double>(p[i].x) * kSubpixels);
      Y[i] = Round(static_cast<double>(p[i].y) * kSubpixels);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return;
    if (area < 0) {
      std::swap(v[1], v[2]);
      std::swap(p[1], p[2]);
      std::swap(X[1], X[2]);
      std::swap(Y[1], Y[2]);
    }
    Triangle t;
    t.sampler = sampler;
    t.sampling = sampling;
    t.rules = rules;
    for (int i = 0; i < 3; ++i) {
      int j = (i + 1) % 3;
      Edge& e = t.edges[i];
      e.a = Y[i] - Y[j];
      e.b = X[j] - X[i];
      e.c = -(e.a * X[i] + e.b * Y[i]);
      e.bias = (e.a > 0 || (e.a == 0 && e.b < 0)) ? 0 : 1;
      e.perA = e.a == 0 ? 0 : 1.0 / static_cast<double>(e.a);
    }
    float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    t.xMin = std::max(box.x0, static_cast<int32_t>(std::floor(minX - 0.5f)));
    t.xMax = std::min(box.x1 - 1, static_cast<int32_t>(std::ceil(maxX - 0.5f)));
    t.yMin = std::max(box.y0, static_cast<int32_t>(std::floor(minY - 0.5f)));
    t.yMax = std::min(box.y1 - 1, static_cast<int32_t>(std::ceil(maxY - 0.5f)));
    if (t.xMin > t.xMax || t.yMin > t.yMax) return;
    if (!FoldStraightEdges(t)) return;
    if (sampler) {
      double w = sampler->width, h = sampler->height;
      t.u = PlaneThrough(p, v[0]->uv.x * w, v[1]->uv.x * w, v[2]->uv.x * w);
      t.v = PlaneThrough(p, v[0]->uv.y * h, v[1]->uv.y * h, v[2]->uv.y * h);
      t.du = Round(t.u.a * 65536);
      t.dv = Round(t.v.a * 65536);
      t.perDu = t.du != 0 ? 1.0 / static_cast<double>(t.du) : 0;
      t.perDv = t.dv != 0 ? 1.0 / static_cast<double>(t.dv) : 0;
    }
    Color32 c[3] = {Color32(v[0]->color), Color32(v[1]->color), Color32(v[2]->color)};
    t.flat = Pack(c[0]);
    t.flatColor = t.flat == Pack(c[1]) && t.flat == Pack(c[2]);
    if (!t.flatColor) {
      t.color[0] = PlaneThrough(p, c[0].r, c[1].r, c[2].r);
      t.color[1] = PlaneThrough(p, c[0].g, c[1].g, c[2].g);
      t.color[2] = PlaneThrough(p, c[0].b, c[1].b, c[2].b);
      t.color[3] = PlaneThrough(p, c[0].a, c[1].a, c[2].a);
    } else if (AlphaOf(t.flat) == 0) {
      return;  // draws nothing and covers nothing
    }
    t.occludes = !rules && t.flatColor && AlphaOf(t.flat) == 255 && (!sampler || (sampler->opaqueRuns && t.dv == 0));
    triangles_.push_back(t);
  }

  const RenderSnapshot& snapshot_;
  std::span<const Color32> target_;
  PixelBox scissor_{};
  // Deques: the triangles point into them.
  std::deque<Sampler> samplers_;
  std::unordered_map<const Color32*, std::vector<uint16_t>> sameAlongRows_;  // of the samplers' texels
  std::unordered_map<const Color32*, std::vector<int32_t>> opaqueRuns_;       // of the samplers' texels
  std::deque<Rules> rules_;
  std::vector<Triangle> triangles_;
  std::vector<std::vector<const Triangle*>> byTile_;
  std::vector<std::shared_ptr<const GlyphCell>> glyphs_;
  std::vector<std::unique_ptr<std::vector<Color32>>> copies_;
  const DrawItem* lastItem_ = nullptr;
  uint32_t lastQuad_ = 0;
  const Sampler* lastGlyph_ = nullptr;
  bool usesMasks_ = false;
  bool usesStencil_ = false;
};

void DrawTile(const RenderSnapshot& snapshot, const Preparation& prepared, std::span<Color32> pixels, int32_t tile) {
  int32_t firstRow = tile * kTileRows, rowEnd = std::min(firstRow + kTileRows, snapshot.height);
  const PixelBox& scissor = prepared.scissor();
  size_t width = static_cast<size_t>(snapshot.width);
  size_t cells = static_cast<size_t>(rowEnd - firstRow) * width;
  std::vector<uint8_t> maskBits(prepared.usesMasks() ? cells : 0), stencil(prepared.usesStencil() ? cells : 0);
  TileRows rows{pixels.data() + static_cast<size_t>(firstRow) * width, maskBits.empty() ? nullptr : maskBits.data(),
                stencil.empty() ? nullptr : stencil.data(), snapshot.width, firstRow};
  // Where occluders cover the background, the clear is left out.
  Clear clear{snapshot.clearColor, Pack(Color32(snapshot.background)), scissor.x0, scissor.x1, scissor.y0, scissor.y1};
  DrawTriangles(prepared.TrianglesOf(tile), rows, rowEnd, clear);
}

}  // namespace

bool CoversTarget(const RenderSnapshot& snapshot) {
  PixelBox box = ScissorOf(snapshot);
  return snapshot.clearColor && box.x0 == 0 && box.y0 == 0 && box.x1 == snapshot.width && box.y1 == snapshot.height;
}

void Rasterise(const RenderSnapshot& snapshot, std::span<Color32> pixels, ThreadPool* pool, int32_t maxDegree) {
  if (snapshot.width <= 0 || snapshot.height <= 0 ||
      pixels.size() != static_cast<size_t>(snapshot.width) * static_cast<size_t>(snapshot.height))
    return;
  int32_t tiles = (snapshot.height + kTileRows - 1) / kTileRows;
  if (!pool || maxDegree == 1 || pixels.size() < kPooledPixels) {
    Preparation prepared(snapshot, pixels);
    for (int32_t tile = 0; tile < tiles; ++tile) DrawTile(snapshot, prepared, pixels, tile);
    return;
  }
  // The first participant sets the draw up while the helpers are woken; the tiles wait for it (and
  // draw nothing when it failed).
  std::optional<Preparation> prepared;
  std::atomic<bool> ready{false};
  pool->ParallelFor(0, tiles + 1, maxDegree, [&](int32_t i) {
    if (i == 0) {
      struct Announce {
        std::atomic<bool>& ready;
        ~Announce() {
          ready.store(true, std::memory_order_release);
          ready.notify_all();
        }
      } announce{ready};
      prepared.emplace(snapshot, pixels);
      return;
    }
    ready.wait(false, std::memory_order_acquire);
    if (prepared) DrawTile(snapshot, *prepared, pixels, i - 1);
  });
}

}  // namespace Engine::Render
