#pragma once
#include <cstdint>

#include "engine/drawing/SnapshotWriter.hpp"

namespace Engine {
class Canvas;
}

namespace Engine::Render {

// The items of one canvas's graphics (a root canvas, or a nested one that sorts on its own), in the
// canvas's draw order (pre-order of its tree), each with the sorting order and depth given: their
// meshes through their world matrices, images and raw images with their textures, texts with a glyph
// per quad, alpha from the canvas groups above them, Mask subtrees within the mask graphic's
// coverage (through the stencil) and RectMask2D subtrees within the rect. Nested canvases that sort
// on their own are left to their own call, and so are disabled canvases' subtrees.
void AddCanvas(SnapshotWriter& writer, const Canvas& canvas, int32_t sortingOrder, float depth);

}  // namespace Engine::Render
