#pragma once
#include <cstdint>

#include "engine/core/Spares.hpp"
#include "engine/drawing/Projection.hpp"
#include "engine/drawing/RenderSnapshot.hpp"

namespace Engine::Render {

// Appends items to a snapshot: Begin an item, add its vertices (in its local space) and triangles,
// then End it, which keeps it only when it has triangles that reach the target.
class SnapshotWriter {
 public:
  SnapshotWriter(RenderSnapshot& snapshot, const Projection& projection);

  const Projection& projection() const { return projection_; }
  RenderSnapshot& snapshot() { return snapshot_; }
  // Where the view lies in the target, in pixels.
  const Rect& viewport() const { return snapshot_.viewport; }

  // The new item; its vertices go through localToWorld and the projection.
  DrawItem& Begin(DrawItemKind kind, int32_t instanceId, const Matrix4x4& localToWorld);
  // Index of the vertex within the item.
  uint32_t AddVertex(Vector3 local, Color color, Vector2 uv);
  // A vertex already in target pixels.
  uint32_t AddPixelVertex(Vector2 pixels, Color color, Vector2 uv);
  // Vertex indices within the item; a triangle with a vertex behind the camera is dropped.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Two triangles over four vertices in order around the quad.
  void AddQuad(uint32_t first);
  // Keeps the item when it has a triangle that reaches the viewport; false (and nothing kept) otherwise.
  bool End();
  // Drops the item begun.
  void Cancel();

 private:
  RenderSnapshot& snapshot_;
  const Projection& projection_;
  Matrix4x4 localToWorld_;
  uint32_t firstVertex_ = 0;
  SpareVectors<uint8_t>::Lease behindLease_;
  std::vector<uint8_t>& behind_;  // per vertex of the item: not projectable
  Vector2 min_, max_;
};

}  // namespace Engine::Render
