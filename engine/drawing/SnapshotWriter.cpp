/*
 * Builds draw items one at a time at the tails of the snapshot's shared arrays. Begin notes where
 * the item starts, the vertex calls append, and AddTriangle adds indices while widening the item's
 * pixel bounds. End tests those bounds against the viewport and fills in the counts, or has Cancel
 * cut the arrays back to the noted starts. Each Begin must therefore be closed by End or Cancel
 * before the next.
 */
#include "engine/drawing/SnapshotWriter.hpp"

#include <algorithm>

namespace Engine::Render {

namespace {

SpareVectors<uint8_t>& SpareFlags() {
  thread_local SpareVectors<uint8_t> spares;
  return spares;
}

}  // namespace

SnapshotWriter::SnapshotWriter(RenderSnapshot& snapshot, const Projection& projection)
    : snapshot_(snapshot), projection_(projection), behindLease_(SpareFlags()), behind_(behindLease_.items()) {}

DrawItem& SnapshotWriter::Begin(DrawItemKind kind, int32_t instanceId, const Matrix4x4& localToWorld) {
  localToWorld_ = localToWorld;
  firstVertex_ = static_cast<uint32_t>(snapshot_.vertices.size());
  behind_.clear();
  // Inverted bounds, so the first triangle's corners replace them.
  min_ = Vector2(1e30f, 1e30f);
  max_ = Vector2(-1e30f, -1e30f);
  // The reference points into a growing vector and holds only until the next Begin.
  DrawItem& item = snapshot_.items.emplace_back();
  item.kind = kind;
  item.instanceId = instanceId;
  item.localToWorld = localToWorld;
  item.firstIndex = static_cast<uint32_t>(snapshot_.indices.size());
  item.firstGlyph = static_cast<uint32_t>(snapshot_.glyphs.size());
  return item;
}

uint32_t SnapshotWriter::AddVertex(Vector3 local, Color color, Vector2 uv) {
  Vector2 pixels;
  bool visible = projection_.ToPixels(localToWorld_.MultiplyPoint3x4(local), pixels);
  uint32_t index = AddPixelVertex(pixels, color, uv);
  // Overwrites the 0 that AddPixelVertex pushed, keeping one flag per vertex.
  behind_.back() = !visible;
  return index;
}

uint32_t SnapshotWriter::AddPixelVertex(Vector2 pixels, Color color, Vector2 uv) {
  snapshot_.vertices.push_back({pixels, color, uv});
  behind_.push_back(0);
  return static_cast<uint32_t>(snapshot_.vertices.size()) - 1 - firstVertex_;
}

void SnapshotWriter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  size_t count = behind_.size();
  // Indices past the item's vertices are dropped too, as mesh data may hold them.
  if (a >= count || b >= count || c >= count || behind_[a] || behind_[b] || behind_[c]) return;
  for (uint32_t v : {a, b, c}) {
    Vector2 p = snapshot_.vertices[firstVertex_ + v].position;
    min_ = Vector2::Min(min_, p);
    max_ = Vector2::Max(max_, p);
    // Stored indices count from the snapshot's first vertex, not the item's.
    snapshot_.indices.push_back(firstVertex_ + v);
  }
}

void SnapshotWriter::AddQuad(uint32_t first) {
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

bool SnapshotWriter::End() {
  DrawItem& item = snapshot_.items.back();
  item.indexCount = static_cast<uint32_t>(snapshot_.indices.size()) - item.firstIndex;
  item.glyphCount = static_cast<uint32_t>(snapshot_.glyphs.size()) - item.firstGlyph;
  const Rect& view = snapshot_.viewport;
  // Strict comparisons: an item that merely touches an edge is dropped.
  bool reaches = item.indexCount > 0 && max_.x > view.xMin() && min_.x < view.xMax() && max_.y > view.yMin() &&
                 min_.y < view.yMax();
  if (!reaches) Cancel();
  return reaches;
}

void SnapshotWriter::Cancel() {
  const DrawItem& item = snapshot_.items.back();
  snapshot_.indices.resize(item.firstIndex);
  snapshot_.glyphs.resize(item.firstGlyph);
  snapshot_.vertices.resize(firstVertex_);
  snapshot_.items.pop_back();
}

}  // namespace Engine::Render
