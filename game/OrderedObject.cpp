/*
 * Places objects on a floor: a position is clamped to the floor's rectangle, and its depth is then
 * computed from where the object's bottom stands. OrderObject applies this to the current
 * position, while a caller with another target, such as a drag, can use GetOrderedPosition
 * directly. The floor index and the order switch are shared by all OrderedObject components of a
 * scene object, so their setters write to each of them.
 */
#include "game/OrderedObject.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Zorder.hpp"

namespace {

// The upper bound is tested first, so the lower one wins when the range is empty.
float ClampUpperFirst(float value, float low, float high) {
  // With value 5, low 3 and high 2, as for an object too big for its floor, the first test gives 2
  // and the second 3.
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

}  // namespace

void OrderedObject::set_m_Floor(int32_t floor) {
  for (OrderedObject* ordered : GetComponents<OrderedObject>()) ordered->m_PFloor = floor;
}

CameraControll* OrderedObject::m_CameraControll() {
  // Looked up on demand, so a controller that appears after Start is still found.
  if (!m_PrivateCameraControll)
    if (App* app = App::Instance().get()) m_PrivateCameraControll = app->m_Camera;
  return m_PrivateCameraControll.get();
}

ObjectBottom* OrderedObject::m_Bottom() {
  if (!m_PrivateBottom) m_PrivateBottom = GetComponent<ObjectBottom>();
  return m_PrivateBottom.get();
}

void OrderedObject::Start() {
  if (!m_CameraControll()) Log::Error("OrderedObject: " + name() + " finds no camera controller on the game root");
  if (!m_Bottom()) Log::Error("OrderedObject: " + name() + " has no ObjectBottom");
  if (m_CanOrder && m_DontUseGravityOnStart) OrderObject(ZLayer::Idle);
}

void OrderedObject::OrderObject(ZLayer layer) {
  transform()->set_position(GetOrderedPosition(transform()->position(), layer, m_Floor()));
}

void OrderedObject::EnableOrder(bool value) {
  for (OrderedObject* ordered : GetComponents<OrderedObject>()) ordered->m_CanOrder = value;
}

Engine::Vector3 OrderedObject::GetOrderedPosition(Engine::Vector3 v, ZLayer layer, int32_t floor) {
  CameraControll* camera = m_CameraControll();
  // With no floors to measure against, the z of v is also left unchanged.
  if (!camera || camera->m_FloorRects.empty()) return v;
  // The floor found is stored before m_Floor() is read below, so later calls stay on it instead of
  // searching again.
  if (floor == -1) set_m_Floor(camera->ResolveFloor(-1, v));
  int32_t index = camera->ResolveFloor(m_Floor(), v);
  Engine::Rect rect = camera->m_FloorRects[static_cast<size_t>(index)];
  Engine::Vector3 p = v;
  if (auto* collider = GetComponent<Engine::Collider2D>()) {
    Engine::Bounds bounds = collider->bounds();
    Engine::Vector3 extents = bounds.extents();
    // The vertical limits apply to the collider's centre, and this shifts them to the position.
    // With position y 0, centre 0.5, half height 0.5 and yMin -2, the offset is -0.5 and the
    // lowest y is -2.
    float offset = transform()->position().y - bounds.center().y;
    p.x = ClampUpperFirst(p.x, rect.xMin() + extents.x, rect.xMax() - extents.x);
    p.y = ClampUpperFirst(p.y, rect.yMin() + extents.y + offset, rect.yMax() - extents.y + offset);
  }
  ObjectBottom* bottom = m_Bottom();
  // Depth is measured after clamping, so it matches the place where the object ends up; without a
  // bottom, the position itself is used.
  Engine::Vector2 standing = Engine::Vector2(p) + (bottom ? Engine::Vector2(bottom->m_Center) : Engine::Vector2());
  p.z = Zorder::Depth(camera->NormalizedOnFloor(index, standing), static_cast<int32_t>(layer));
  return p;
}

void OrderedObject::VisitFields(Engine::FieldVisitor& v) {
  v("m_PFloor", m_PFloor);
  v("m_CanOrder", m_CanOrder);
  v("m_DontUseGravityOnStart", m_DontUseGravityOnStart);
}
