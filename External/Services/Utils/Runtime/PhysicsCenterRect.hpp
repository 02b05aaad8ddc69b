#pragma once
#include <string_view>

#include "engine/cameras/Camera.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// Follows the world point at the camera's screen centre, every late frame: x clamped to
// [m_MinMax.x, m_MinMax.y] when m_X, y unclamped when m_Y; z stays. The camera is required.
class PhysicsCenterRect final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "PhysicsCenterRect";

  bool m_X = false;
  bool m_Y = false;
  Engine::Vector2 m_MinMax;  // minimum and maximum x

  void SetMainCamera(Engine::Camera* camera) { m_Camera = camera; }
  void LateUpdate() override { Refresh(); }
  void Refresh();
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Handle<Engine::Camera> m_Camera;
};

}  // namespace Quillon::Services::Utils
