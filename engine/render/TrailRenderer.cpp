/*
 * Ages and extends the points of the enabled trails. OnEnable enters a trail in the shared Trails
 * list and names AdvanceTrails as the step for the animation phase; OnDisable takes it out again.
 * Each point carries the scaled time of its birth, which Advance compares with the same clock to
 * decide what to drop.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/EnabledComponents.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using Trails = EnabledComponents<TrailRenderer>;

void AdvanceTrails() {
  for (TrailRenderer* trail : Trails::current().items())
    if (!trail->isPendingDestroy()) trail->Advance();
}

}  // namespace

Vector3 TrailRenderer::GetPosition(int32_t index) const {
  if (index >= 0 && index < positionCount()) return points_[static_cast<size_t>(index)].position;
  Console::Error(Support::Format("TrailRenderer '{0}': the position index {1} is outside 0..{2}.", name(), index,
                                 positionCount() - 1));
  return {};
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
  std::vector<Vector3> positions;
  positions.reserve(points_.size());
  GetPositions(positions);
  return positions;
}

void TrailRenderer::GetPositions(std::vector<Vector3>& positions) const {
  positions.clear();
  for (const Point& point : points_) positions.push_back(point.position);
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back({position, world().clocks().scaledNs()}); }

void TrailRenderer::Advance() {
  // Noted before the ageing, so autodestruct needs points that this very step removed. A trail
  // that has had no points yet, or was emptied by Clear, does not destroy its object.
  bool hadPoints = !points_.empty();
  int64_t now = world().clocks().scaledNs();
  int64_t life = Clocks::ToNanoseconds(time_);
  // With a time of 5, a point born at 1 s goes in the first step at 6 s or later.
  std::erase_if(points_, [&](const Point& point) { return now - point.bornNs >= life; });
  if (autodestruct_ && hadPoints && points_.empty()) {
    Object::Destroy(gameObject());
    // Leaving here keeps a new point from being added to an object that is on its way out.
    return;
  }
  Vector3 position = transform()->position();
  // The empty test must come first, as back() needs a point. It also starts the trail afresh,
  // whatever the distance, once the old points have aged out.
  if (emitting_ && (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_))
    AddPosition(position);
}

void TrailRenderer::OnEnable() {
  PathRenderer::OnEnable();
  Trails::current().Add(this, FramePoint::Animation, AdvanceTrails);
}

void TrailRenderer::OnDisable() {
  PathRenderer::OnDisable();
  Trails::current().Remove(this);
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
  PathRenderer::VisitFields(v);
  v.Field("m_Time", time_);
  v.Field("m_MinVertexDistance", minVertexDistance_);
  v.Field("m_Emitting", emitting_);
  v.Field("m_Autodestruct", autodestruct_);
}

}  // namespace Engine
