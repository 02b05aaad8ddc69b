#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/AllignType.hpp"

namespace Engine {
class Transform;
}

// Keeps its object level with the main camera on the chosen axes (plus the offsets) while the
// camera may move, its x within the current floor's rectangle and its z as at start. Main thread
// only.
class CameraAlign : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CameraAlign";

  float m_OffsetX = 0;
  float m_OffsetY = 0;
  AllignType m_AllignType = AllignType::X;

  Engine::Vector3 m_Position;
  Engine::Handle<Engine::Transform> m_Transform;
  // The main camera's transform.
  Engine::Handle<Engine::Transform> m_Camera;

  void Start() override;
  void Update() override;
  // One alignment: nothing without a main camera or while the camera controller's movement is off;
  // another alignment type than the three moves only by the floor's clamp.
  void Allign();

  void VisitFields(Engine::FieldVisitor& v) override;
};
