/*
 * Turns sprites, masks, meshes, lines, trails and 3D text into draw items through the
 * SnapshotWriter. Each Add function first returns false if it lacks what it draws, then begins an
 * item with the renderer's sorting data, adds vertices and triangles, and returns what End
 * answers. Sprites and masks share a grid of edges that becomes one quad or up to nine; lines and
 * trails share a band built directly in pixels. The early returns all come before the item is
 * begun, so none of them needs a Cancel.
 */
#include "engine/drawing/WorldItems.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/MaterialLook.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/TextGenerator.hpp"
#include "engine/ui/TextMarkup.hpp"

namespace Engine::Render {

namespace {

constexpr int32_t kDefaultText3DFontSize = 13;

// The depth is that of the transform's position, one value for the whole item however far its
// geometry extends. The returned item stays usable while its vertices are added, since those go to
// other vectors.
DrawItem& BeginRendererItem(SnapshotWriter& writer, DrawItemKind kind, const Renderer& renderer) {
  const Matrix4x4& matrix = renderer.transform()->localToWorldMatrix();
  DrawItem& item = writer.Begin(kind, renderer.instanceId(), matrix);
  item.sortingLayerID = renderer.sortingLayerID();
  item.sortingOrder = renderer.sortingOrder();
  item.depth = writer.projection().Depth(renderer.transform()->position());
  return item;
}

MaterialLook LookOf(const Renderer& renderer) {
  return MaterialLook::Of(renderer.sharedMaterial(), renderer.HasPropertyBlock() ? &renderer.propertyBlock() : nullptr);
}

// The sprite's rect in local units (its pivot at the origin) and in texture coordinates.
struct SpriteFrame {
  // x and y are the lower left corner relative to the pivot, so they are negative when the pivot
  // lies inside the sprite.
  Rect local;
  Rect uv{0, 0, 1, 1};
  Vector4 borders;    // left, bottom, right, top in local units
  Vector4 uvBorders;  // the same in texture coordinates
};

SpriteFrame FrameOf(const Sprite& sprite) {
  SpriteFrame frame;
  float ppu = sprite.pixelsPerUnit();
  Rect rect = sprite.rect();
  Vector2 pivot = sprite.pivot();
  // The pivot is in pixels from the rect's corner. A 100 by 50 pixel rect with pivot (50, 25) at
  // 100 pixels per unit gives a corner at (-0.5, -0.25) and a size of 1 by 0.5.
  frame.local = Rect(-pivot.x / ppu, -pivot.y / ppu, rect.width() / ppu, rect.height() / ppu);
  Vector4 border = sprite.border();
  frame.borders = Vector4(border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu);
  // Dividing by the texture's size needs it to be above zero; otherwise uv keeps its default of
  // the full 0 to 1 range.
  if (const Texture2D* texture = sprite.texture(); texture && texture->width() > 0 && texture->height() > 0) {
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    frame.uv = Rect(rect.x() / w, rect.y() / h, rect.width() / w, rect.height() / h);
    frame.uvBorders = Vector4(border.x / w, border.y / h, border.z / w, border.w / h);
  }
  return frame;
}

// The edges of a sprite's quads along each axis (2, or 4 when sliced or tiled) with their texture
// coordinates, in local units before the flip.
struct SpriteGrid {
  // Local edges and their texture coordinates are parallel arrays: xs[i] goes with us[i], ys[i]
  // with vs[i]. Only the first `edges` entries count.
  std::array<float, 4> xs{}, us{}, ys{}, vs{};
  size_t edges = 2;
};

// Border lengths along one axis, shrunk together when they do not fit the length.
std::pair<float, float> FitBorders(float start, float end, float length) {
  float sum = start + end;
  // Borders of 3 and 1 on a length of 2 sum to 4, so the scale is 0.5 and they become 1.5 and 0.5,
  // meeting with no middle left. The second test keeps a zero sum from being divided by when the
  // length is negative.
  if (sum <= length || sum <= 0) return {start, end};
  float scale = length / sum;
  return {start * scale, end * scale};
}

// Simple mode ignores `size` and uses the sprite's own rect. The other modes spread the sprite
// over `size` with four edges per axis, so the middle row and column stretch while the borders
// keep their local lengths.
SpriteGrid GridOf(const Sprite& sprite, SpriteDrawMode mode, Vector2 size) {
  SpriteFrame frame = FrameOf(sprite);
  const Rect& uv = frame.uv;
  SpriteGrid grid;
  if (mode == SpriteDrawMode::Simple) {
    const Rect& r = frame.local;
    grid.xs = {r.xMin(), r.xMax()};
    grid.us = {uv.xMin(), uv.xMax()};
    grid.ys = {r.yMin(), r.yMax()};
    grid.vs = {uv.yMin(), uv.yMax()};
    return grid;
  }
  Vector2 rectSize = sprite.rect().size();
  // The pivot becomes a fraction of the rect so that it can be applied to any size. With a rect 64
  // pixels wide, a pivot at 16 and a size of 4, the fraction is 0.25 and the edges run from -1 to
  // 3. An empty rect counts as centred.
  Vector2 pivot(rectSize.x > 0 ? sprite.pivot().x / rectSize.x : 0.5f,
                rectSize.y > 0 ? sprite.pivot().y / rectSize.y : 0.5f);
  Vector2 min = -Vector2::Scale(size, pivot), max = min + size;
  auto [left, right] = FitBorders(frame.borders.x, frame.borders.z, size.x);
  auto [bottom, top] = FitBorders(frame.borders.y, frame.borders.w, size.y);
  const Vector4& ub = frame.uvBorders;
  grid.edges = 4;
  grid.xs = {min.x, min.x + left, max.x - right, max.x};
  // The texture borders are not shrunk with the local ones, so a border that had to be fitted
  // shows its whole strip squeezed, not cropped.
  grid.us = {uv.xMin(), uv.xMin() + ub.x, uv.xMax() - ub.z, uv.xMax()};
  grid.ys = {min.y, min.y + bottom, max.y - top, max.y};
  grid.vs = {uv.yMin(), uv.yMin() + ub.y, uv.yMax() - ub.w, uv.yMax()};
  return grid;
}

// Quads over the grid, each edge with its texture coordinate.
void AddGrid(SnapshotWriter& writer, const SpriteGrid& grid, Color color, Vector2 flip) {
  const auto& [xs, us, ys, vs, edges] = grid;
  for (size_t row = 0; row + 1 < edges; ++row)
    for (size_t column = 0; column + 1 < edges; ++column) {
      // A border of zero makes two neighbouring edges equal, and that cell is skipped. The test
      // uses the edges before the flip, so mirroring does not make cells look empty.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      auto corner = [&](size_t c, size_t r) {
        // The flip negates positions but not texture coordinates, which mirrors the image about
        // the pivot.
        return writer.AddVertex({xs[c] * flip.x, ys[r] * flip.y, 0}, color, {us[c], vs[r]});
      };
      // Lower left, upper left, upper right, lower right: AddQuad needs the corners in order
      // around the cell, and `first` is the index of the first of the four.
      uint32_t first = corner(column, row);
      corner(column, row + 1);
      corner(column + 1, row + 1);
      corner(column + 1, row);
      writer.AddQuad(first);
    }
}

// Whether the grid's outer corners, through the matrix and the projection, all lie beyond one side of
// the viewport. Its quads lie within those corners, so End would drop them: nothing need be made.
// False when a corner is behind the camera.
bool OutsideView(const SnapshotWriter& writer, const Matrix4x4& localToWorld, const SpriteGrid& grid, Vector2 flip) {
  // The bounds start inverted and grow over the four projected corners. Taking min and max also
  // covers flipped or rotated sprites, whose corners change sides.
  const Rect& view = writer.viewport();
  Vector2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
  for (float x : {grid.xs[0], grid.xs[grid.edges - 1]})
    for (float y : {grid.ys[0], grid.ys[grid.edges - 1]}) {
      Vector2 pixels;
      if (!writer.projection().ToPixels(localToWorld.MultiplyPoint3x4({x * flip.x, y * flip.y, 0}), pixels))
        return false;
      min = Vector2::Min(min, pixels);
      max = Vector2::Max(max, pixels);
    }
  // The inclusive comparisons are the exact opposite of the strict ones in End, so both agree on a
  // sprite that just touches an edge.
  return max.x <= view.xMin() || min.x >= view.xMax() || max.y <= view.yMin() || min.y >= view.yMax();
}

// Normalised direction of a band at a point, in pixels; zero where the points coincide.
Vector2 Direction(Vector2 from, Vector2 to) {
  Vector2 d = to - from;
  float length = d.magnitude();
  return length > 1e-6f ? d / length : Vector2::zero;
}

// The band through world points (the first is where the band starts: along = 0).
bool AddBandThrough(SnapshotWriter& writer, const PathRenderer& renderer, DrawItemKind kind,
                    const std::vector<Vector3>& points) {
  if (points.size() < 2) return false;
  const Projection& projection = writer.projection();
  // Scratch storage kept per thread; assign resets every entry but retains the capacity.
  thread_local std::vector<Vector2> pixels;
  thread_local std::vector<float> lengths;
  pixels.assign(points.size(), Vector2());
  lengths.assign(points.size(), 0);
  for (size_t i = 0; i < points.size(); ++i) {
    // One point that cannot be projected drops the whole band, not just its segment.
    if (!projection.ToPixels(points[i], pixels[i])) return false;
    // Lengths are measured in the world, not in pixels, so width and colour stay fixed to the same
    // places on the band as the camera moves.
    if (i > 0) lengths[i] = lengths[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  }
  float total = lengths.back();
  MaterialLook look = LookOf(renderer);
  DrawItem& item = BeginRendererItem(writer, kind, renderer);
  SetTexture(item, look.texture);
  item.maskInteraction = renderer.maskInteraction();
  for (size_t i = 0; i < points.size(); ++i) {
    // When all points coincide the total is zero, and the position is taken from the index
    // instead: three points get 0, 0.5 and 1.
    float along = total > 0 ? lengths[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
    Vector2 before = i > 0 ? Direction(pixels[i - 1], pixels[i]) : Vector2::zero;
    Vector2 after = i + 1 < points.size() ? Direction(pixels[i], pixels[i + 1]) : Vector2::zero;
    // The tangent averages the directions of the two neighbouring segments, and at the ends uses
    // the only one. Turning from (1, 0) to (0, 1) gives about (0.71, 0.71) and the normal (-0.71,
    // 0.71). If the band doubles straight back the sum is zero, and its width collapses to nothing
    // at that point.
    Vector2 tangent = Direction(Vector2::zero, before + after);
    Vector2 normal(-tangent.y, tangent.x);
    // The curve's width is in world units and is converted at this point's own depth, so the
    // band's width follows perspective along its length.
    float halfWidth = 0.5f * renderer.WidthAt(along) * projection.PixelsPerUnitAt(projection.Depth(points[i]));
    Color color = renderer.colorGradient().Evaluate(along) * look.tint;
    float u = along * look.scale.x + look.offset.x;
    writer.AddPixelVertex(pixels[i] - normal * halfWidth, color, {u, look.offset.y});
    writer.AddPixelVertex(pixels[i] + normal * halfWidth, color, {u, look.scale.y + look.offset.y});
    if (i > 0) {
      // Point i owns vertices 2i and 2i + 1, one on each side. For i = 2 the base is 2, and the
      // segment joins vertices 2 and 3 to 4 and 5. The pairs do not run around the quad, so
      // AddQuad would not fit here.
      auto base = static_cast<uint32_t>(2 * (i - 1));
      writer.AddTriangle(base, base + 2, base + 3);
      writer.AddTriangle(base + 3, base + 1, base);
    }
  }
  return writer.End();
}

}  // namespace

void SetTexture(DrawItem& item, const Texture* texture) {
  item.texture = texture;
  // Without a texture the item keeps its default sampling.
  if (!texture) return;
  item.filterMode = texture->filterMode();
  item.wrapMode = texture->wrapMode();
}

bool AddSprite(SnapshotWriter& writer, const SpriteRenderer& renderer) {
  const Sprite* sprite = renderer.sprite();
  if (!sprite) return false;
  Vector2 flip(renderer.flipX() ? -1.0f : 1.0f, renderer.flipY() ? -1.0f : 1.0f);
  SpriteGrid grid = GridOf(*sprite, renderer.drawMode(), renderer.size());
  // Tested before the material is looked up and the item begun, so a sprite out of view costs only
  // four projections.
  if (OutsideView(writer, renderer.transform()->localToWorldMatrix(), grid, flip)) return false;
  MaterialLook look = LookOf(renderer);
  DrawItem& item = BeginRendererItem(writer, DrawItemKind::Sprite, renderer);
  SetTexture(item, sprite->texture());
  item.maskInteraction = renderer.maskInteraction();
  AddGrid(writer, grid, renderer.color() * look.tint, flip);
  return writer.End();
}

bool AddSpriteMask(SnapshotWriter& writer, const SpriteMask& mask, uint8_t bit) {
  const Sprite* sprite = mask.sprite();
  if (!sprite) return false;
  DrawItem& item = BeginRendererItem(writer, DrawItemKind::SpriteMask, mask);
  SetTexture(item, sprite->texture());
  item.maskBits = bit;
  item.alphaCutoff = mask.alphaCutoff();
  // The mask adds geometry for its bit and cutoff but writes no colour, so the white passed below
  // is not seen.
  item.colorWrite = false;
  AddGrid(writer, GridOf(*sprite, SpriteDrawMode::Simple, {}), Color::white, {1, 1});
  return writer.End();
}

bool AddMesh(SnapshotWriter& writer, const MeshRenderer& renderer) {
  const auto* filter = renderer.GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh || mesh->triangles().empty()) return false;
  MaterialLook look = LookOf(renderer);
  DrawItem& item = BeginRendererItem(writer, DrawItemKind::Mesh, renderer);
  SetTexture(item, look.texture);
  const std::vector<Vector3>& vertices = mesh->vertices();
  const std::vector<Vector2>& uv = mesh->uv();
  const std::vector<Color>& colors = mesh->colors();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The uv and colour arrays may be shorter than the vertices; what is missing falls back to
    // zero, without scale or offset, and to white.
    Vector2 coordinate = i < uv.size() ? Vector2::Scale(uv[i], look.scale) + look.offset : Vector2::zero;
    writer.AddVertex(vertices[i], (i < colors.size() ? colors[i] : Color::white) * look.tint, coordinate);
  }
  const std::vector<int32_t>& triangles = mesh->triangles();
  // A trailing group of fewer than three indices is ignored. A negative index becomes a huge
  // unsigned one in the cast, and AddTriangle then drops its triangle.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    writer.AddTriangle(static_cast<uint32_t>(triangles[i]), static_cast<uint32_t>(triangles[i + 1]),
                       static_cast<uint32_t>(triangles[i + 2]));
  return writer.End();
}

bool AddBand(SnapshotWriter& writer, const PathRenderer& renderer) {
  // Kept between bands, so warm ones allocate nothing.
  thread_local std::vector<Vector3> points;
  if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
    points = line->GetPositions();
    // Closing needs at least three points, as two would only retrace the same segment. The first
    // point is repeated before the transform below, so that the copy is transformed as well.
    if (line->loop() && points.size() > 2) points.push_back(points.front());
    if (!line->useWorldSpace())
      for (Vector3& p : points) p = line->transform()->TransformPoint(p);
    return AddBandThrough(writer, renderer, DrawItemKind::Line, points);
  }
  if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
    // The band starts at the newest point.
    trail->GetPositions(points);
    // Reversal puts the start of the width curve and gradient at the trail's head.
    std::reverse(points.begin(), points.end());
    return AddBandThrough(writer, renderer, DrawItemKind::Trail, points);
  }
  return false;
}

bool AddText3D(SnapshotWriter& writer, const MeshRenderer& renderer, const Text3D& text) {
  TextGenerationSettings settings;
  settings.fontSize = static_cast<float>(text.fontSize() > 0 ? text.fontSize() : kDefaultText3DFontSize);
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  settings.textAnchor = text.anchor();
  TextMarkup markup = TextMarkup::Parse(text.text(), true);
  TextLayout layout = TextGenerator::measurer().Measure(markup.visible, settings);
  MaterialLook look = LookOf(renderer);
  BeginRendererItem(writer, DrawItemKind::Text3D, renderer);
  // With a characterSize of 1 the unit is 0.1, so a glyph box 20 font pixels wide spans 2 local
  // units.
  float unit = text.characterSize() / 10;
  Color color = text.color() * look.tint;
  for (const TextCharacterBox& character : layout.characters) {
    // Spaces take room in the layout but add neither a quad nor a glyph.
    if (character.codePoint == U' ') continue;
    const Rect& box = character.box;
    uint32_t first = writer.AddVertex({box.xMin() * unit, box.yMin() * unit, 0}, color, {0, 0});
    writer.AddVertex({box.xMin() * unit, box.yMax() * unit, 0}, color, {0, 1});
    writer.AddVertex({box.xMax() * unit, box.yMax() * unit, 0}, color, {1, 1});
    writer.AddVertex({box.xMax() * unit, box.yMin() * unit, 0}, color, {1, 0});
    writer.AddQuad(first);
    // Pushed once per four vertices and in the same order, so glyph k of the item belongs to its
    // vertices 4k to 4k + 3.
    writer.snapshot().glyphs.push_back(character.codePoint);
  }
  return writer.End();
}

}  // namespace Engine::Render
