#pragma once
#include <cstdint>

#include "engine/drawing/SnapshotWriter.hpp"

namespace Engine {
class MeshRenderer;
class PathRenderer;
class SpriteMask;
class SpriteRenderer;
class Text3D;
class Texture;
}  // namespace Engine

namespace Engine::Render {

// The items of the world's renderers. Each adds the renderer's item to the writer, with its sorting
// layer, order and depth, and answers whether it was kept (it draws something in the view).

// The sprite's rect around its pivot (or, sliced and tiled, the renderer's size with the sprite's
// borders kept), flipped as asked, tinted by the renderer's colour and its material.
bool AddSprite(SnapshotWriter& writer, const SpriteRenderer& renderer);
// The mask's sprite, writing the mask bit where its texels' alpha is above the cutoff.
bool AddSpriteMask(SnapshotWriter& writer, const SpriteMask& mask, uint8_t bit);
// The mesh of the object's MeshFilter: its uv through the main texture's offset and scale, its
// colours (white when it has none) tinted by the material.
bool AddMesh(SnapshotWriter& writer, const MeshRenderer& renderer);
// A line's or a trail's band across the view, its width along it from the width curve, its colour
// from the gradient, u along the band and v across it.
bool AddBand(SnapshotWriter& writer, const PathRenderer& renderer);
// The text laid out by the measurer around the object's origin (anchored as asked), one font pixel
// characterSize / 10 world units (a font size of 0 counts as 13), one glyph quad per shown character.
bool AddText3D(SnapshotWriter& writer, const MeshRenderer& renderer, const Text3D& text);

// The item's texture with its sampling.
void SetTexture(DrawItem& item, const Texture* texture);

}  // namespace Engine::Render
