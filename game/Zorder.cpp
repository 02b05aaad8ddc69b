/*
 * Turns a point's place inside a floor's rectangle into a depth. GetOrderedPosition resolves the
 * floor, clamps the point between the corners from GetCorners and feeds the normalized result to
 * Depth. Until Init has stored the camera manager, or while there are no floors, points come back
 * unchanged and corners as zeros.
 */
#include "game/Zorder.hpp"

#include "engine/maths/Mathf.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"

// The centre of a floor (0.5, 0.5) in layer 1 gives −2 − 5 − 5 = −12.
float Zorder::Depth(Engine::Vector2 n, int32_t layer) {
  return -4.0f * (1.0f - n.x) - 10.0f * (1.0f - n.y) - 5.0f * static_cast<float>(layer);
}

void Zorder::Init() {
  if (App* app = App::Instance().get()) m_CameraControll = app->m_Camera;
}

std::array<Engine::Vector3, 2> Zorder::GetCorners(Engine::Vector3 position, int32_t floor) {
  if (!m_CameraControll || m_CameraControll->m_FloorRects.empty()) return {};
  Engine::Rect rect =
      m_CameraControll->m_FloorRects[static_cast<size_t>(m_CameraControll->ResolveFloor(floor, position))];
  return {Engine::Vector3(rect.xMin(), rect.yMin(), 0),
          Engine::Vector3(rect.xMin() + rect.width(), rect.yMin() + rect.height(), 0)};
}

Engine::Vector3 Zorder::GetOrderedPosition(Engine::Vector3 v, int32_t layer, int32_t floor) {
  if (!m_CameraControll || m_CameraControll->m_FloorRects.empty()) return v;
  int32_t index = m_CameraControll->ResolveFloor(floor, v);
  auto [min, max] = GetCorners(v, index);
  Engine::Vector3 p(Engine::Mathf::Clamp(v.x, min.x, max.x), Engine::Mathf::Clamp(v.y, min.y, max.y), 0);
  // The depth comes from the clamped point, so a point outside the floor gets the depth of the
  // edge it was moved to.
  p.z = Depth(m_CameraControll->NormalizedOnFloor(index, Engine::Vector2(p)), layer);
  return p;
}
