#pragma once
#include <cstdint>

#include "engine/maths/Color.hpp"
#include "engine/maths/Matrix4x4.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/render/FilterMode.hpp"
#include "engine/render/SpriteMaskInteraction.hpp"
#include "engine/render/TextureWrapMode.hpp"

namespace Engine {
class Texture;
}

namespace Engine::Render {

// A corner of a drawn triangle: its place in target pixels (x right, y up, origin at the target's
// bottom-left corner), its colour (the item's tint already applied) and its texture coordinate
// ((0, 0) the texture's bottom-left corner).
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

enum class DrawItemKind : uint8_t {
  Sprite,      // a sprite renderer (simple, sliced or tiled)
  SpriteMask,  // a sprite mask: writes the mask bits, draws no colour
  Mesh,        // a mesh renderer's mesh
  Line,        // a line renderer's band
  Trail,       // a trail renderer's band
  Text3D,      // a world text: one glyph per quad
  Graphic,     // a UI graphic's mesh (images, raw images, plain graphics)
  Text,        // a UI text's mesh: one glyph per quad
};

// What an item does with the UI stencil (the nesting depth of the canvas masks over a pixel): every
// UI item draws only where the stencil equals stencilRef; a mask's graphic then raises it by one where
// it covers, and the mask's closing item lowers it back.
enum class StencilOp : uint8_t { Keep, Increment, Decrement };

// One thing drawn, in draw order within its snapshot. Its triangles are indices [firstIndex,
// firstIndex + indexCount) into the snapshot's vertices. Text kinds draw glyph q of the snapshot's
// glyphs (from firstGlyph) on their quad q (two triangles each), or glyph q mod glyphCount when an
// effect repeated the quads.
struct DrawItem {
  DrawItemKind kind = DrawItemKind::Sprite;
  int32_t instanceId = 0;  // of the drawing component
  Matrix4x4 localToWorld;
  int32_t sortingLayerID = 0;
  int32_t sortingOrder = 0;
  float depth = 0;  // distance along the camera's forward; 0 for overlay canvases

  const Texture* texture = nullptr;  // none: the vertex colours alone
  FilterMode filterMode = FilterMode::Point;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // World items: the sprite masks that apply to the item (a bit per mask, shared beyond eight).
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  uint8_t maskBits = 0;
  // SpriteMask items: the bit written and the alpha a texel must exceed to write it.
  float alphaCutoff = 0;

  // UI items.
  bool usesStencil = false;
  StencilOp stencilOp = StencilOp::Keep;
  uint8_t stencilRef = 0;
  bool colorWrite = true;
  // RectMask2D: pixels whose centre lies outside [clipMin, clipMax) are not drawn.
  bool clipped = false;
  Vector2 clipMin, clipMax;

  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  uint32_t firstGlyph = 0;
  uint32_t glyphCount = 0;
};

}  // namespace Engine::Render
