#pragma once
#include <cstdint>
#include <span>

#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/maths/Color32.hpp"

namespace Engine {
class ThreadPool;
}

namespace Engine::Render {

// Draws a snapshot into RGBA8 pixels (width × height of the snapshot, row 0 at the bottom): the
// viewport cleared to the background when asked, then the items in order, each triangle covering the
// pixels whose centres lie inside it (shared edges belong to one side), its colour and texture
// coordinate interpolated, the texture sampled nearest (bilinear for Bilinear and Trilinear filter
// modes) with its wrap mode, multiplied by the colour and blended with straight-alpha "over";
// masks through the mask bits and the UI stencil. Rows are drawn in tiles over the pool (up to
// maxDegree threads, the caller included; none, 1 or a target under 256 × 128 pixels: the caller
// alone), each pixel by one tile, so
// the result is the same bytes whatever the pool. A texture that is the target itself is read as it
// was before the drawing. Text items take their glyphs from GlyphCache. Pixels of the wrong size
// draw nothing.
void Rasterise(const RenderSnapshot& snapshot, std::span<Color32> pixels, ThreadPool* pool = nullptr,
               int32_t maxDegree = 1);
// Whether Rasterise writes every pixel of the snapshot's target whatever was there before: its
// viewport's clear covers the whole target.
bool CoversTarget(const RenderSnapshot& snapshot);

}  // namespace Engine::Render
