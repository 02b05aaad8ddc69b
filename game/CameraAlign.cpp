/*
 * Follows the camera by rewriting a remembered position: Start stores the object's place in
 * m_Position, and each update changes just the followed axes, clamps x and writes the whole vector
 * back, so moves made to the object by other code are overwritten.
 */
#include "game/CameraAlign.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"

void CameraAlign::Start() {
  m_Transform = transform();
  m_Position = transform()->position();
  if (Engine::Camera* camera = Engine::Camera::main()) m_Camera = camera->transform();
}

void CameraAlign::Update() { Allign(); }

void CameraAlign::Allign() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  // Covers a main camera that did not exist yet when Start ran.
  if (!m_Camera) m_Camera = camera->transform();
  App* app = App::Instance().get();
  CameraControll* controller = app ? app->m_Camera.get() : nullptr;
  if (!controller || !controller->m_EnabledMovement) return;
  Engine::Vector3 view = m_Camera->position();
  switch (m_AllignType) {
    case AllignType::Y: m_Position.y = view.y + m_OffsetY; break;
    case AllignType::X: m_Position.x = view.x + m_OffsetX; break;
    case AllignType::All:
      m_Position.x = view.x + m_OffsetX;
      m_Position.y = view.y + m_OffsetY;
      break;
  }
  // A negative floor becomes a huge unsigned number, fails the range test and so skips the clamp
  // instead of indexing outside the list.
  auto floor = static_cast<size_t>(controller->m_CurrentFloor);
  if (floor < controller->m_FloorRects.size()) {
    const Engine::Rect& rect = controller->m_FloorRects[floor];
    m_Position.x = Engine::Mathf::Clamp(m_Position.x, rect.xMin(), rect.xMin() + rect.width());
  }
  transform()->set_position(m_Position);
}

void CameraAlign::VisitFields(Engine::FieldVisitor& v) {
  v("m_OffsetX", m_OffsetX);
  v("m_OffsetY", m_OffsetY);
  v("m_AllignType", m_AllignType);
}
