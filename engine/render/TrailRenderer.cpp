#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

// The enabled trails of the current World, advanced in the animation phase. The frame point is
// hooked when the first trail is enabled.
struct Trails {
  std::vector<Handle<TrailRenderer>> enabled;
  bool hooked = false;

  static Trails& current() {
    static PerEngine<Trails> trails;
    return *trails;
  }

  void Add(TrailRenderer* trail) {
    if (!hooked) {
      World::current().AddFramePoint(FramePoint::Animation, [] { current().AdvanceAll(); });
      hooked = true;
    }
    enabled.emplace_back(trail);
  }

  void AdvanceAll() {
    std::vector<Handle<TrailRenderer>> snapshot = enabled;
    for (const Handle<TrailRenderer>& trail : snapshot)
      if (trail && !trail->isPendingDestroy()) trail->Advance();
  }
};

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
  for (const Point& point : points_) positions.push_back(point.position);
  return positions;
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back({position, world().clocks().scaledNs()}); }

void TrailRenderer::Advance() {
  bool hadPoints = !points_.empty();
  int64_t now = world().clocks().scaledNs();
  int64_t life = Clocks::ToNanoseconds(time_);
  std::erase_if(points_, [&](const Point& point) { return now - point.bornNs >= life; });
  if (autodestruct_ && hadPoints && points_.empty()) {
    Object::Destroy(gameObject());
    return;
  }
  Vector3 position = transform()->position();
  if (emitting_ && (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_))
    AddPosition(position);
}

void TrailRenderer::OnEnable() { Trails::current().Add(this); }

void TrailRenderer::OnDisable() {
  std::erase_if(Trails::current().enabled,
                [this](const Handle<TrailRenderer>& trail) { return !trail || trail.get() == this; });
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
  PathRenderer::VisitFields(v);
  v.Field("m_Time", time_);
  v.Field("m_MinVertexDistance", minVertexDistance_);
  v.Field("m_Emitting", emitting_);
  v.Field("m_Autodestruct", autodestruct_);
}

}  // namespace Engine
