/*
 * Moves an object along world y while holding it at the depth of its landing point. Begin works
 * that depth out once, into FinalZ, and OnUpdate uses it for the whole move.
 */
#include "game/TweenPositionY.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/App.hpp"
#include "game/OrderedObject.hpp"
#include "game/TweenSelfRemoval.hpp"
#include "game/Zorder.hpp"

namespace {

// Null without an App or without its Zorder; callers must then do without ordering.
Zorder* DepthOrderer() {
  App* app = App::Instance().get();
  return app ? app->m_Zorder.get() : nullptr;
}

// The landing point (x, y, 0) ordered on the floor in layer 0, by the object's own ordering when it
// has one; the point itself without any orderer.
Engine::Vector3 OrderedLanding(Engine::GameObject& go, Engine::Vector3 point, int32_t floor) {
  // The object's own ordering comes first; the shared orderer serves only objects without an
  // OrderedObject.
  if (auto* ordered = go.GetComponent<OrderedObject>()) return ordered->GetOrderedPosition(point, ZLayer::Idle, floor);
  if (Zorder* zorder = DepthOrderer()) return zorder->GetOrderedPosition(point, 0, floor);
  return point;
}

}  // namespace

TweenPositionY* TweenPositionY::Begin(Engine::GameObject* go, float duration, float from, float to, float groundZ,
                                      bool /*destroyafter*/, Method method, std::function<void()> finished,
                                      int32_t floor) {
  auto* tween = PropertyTween::Begin<TweenPositionY>(go, duration);
  if (!tween) return nullptr;
  tween->ignoreTimeScale = false;
  tween->from = from;
  tween->to = to;
  tween->method = method;
  tween->floor = floor;
  tween->groundZ = groundZ;
  Engine::Vector3 landing(go->transform()->position().x, to, 0);
  // Uses the x at the start of the move. If the ordering gives z 3 and groundZ is -0.5, FinalZ is
  // 2.5; changing groundZ afterwards has no effect on the move.
  tween->FinalZ = OrderedLanding(*go, landing, floor).z + groundZ;
  RemoveWhenFinished(*tween, std::move(finished));
  // FinalZ must be set by now, because an instant move is placed here.
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenPositionY::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Vector3 p = transform()->position();
  Engine::Vector3 q(p.x, (1.0f - factor) * from + factor * to, p.z);
  // The orderer may adjust x and y, but its z is dropped below in favour of FinalZ, so the depth
  // does not change with the height on the way.
  if (Zorder* zorder = DepthOrderer()) q = zorder->GetOrderedPosition(q, 0, floor);
  transform()->set_position({q.x, q.y, FinalZ});
}

void TweenPositionY::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
  v("floor", floor);
  v("groundZ", groundZ);
  // OnUpdate does not compute FinalZ, so a tween set up without Begin relies on the value held in
  // this field.
  v("FinalZ", FinalZ);
}
