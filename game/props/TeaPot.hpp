#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/maths/Color.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class ParticleSystem;
}

// The tea pot: held, it tips and pours from its child "Particle", filling the pot (never a glass)
// under its spout with tea, a full pot a second. Main thread only.
class TeaPot : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TeaPot";

  static constexpr float kTipSeconds = 0.2f;
  static constexpr float kTipDegrees = 36;

  Engine::Color m_Color;
  // The layers of the vessels it pours into.
  Engine::LayerMask m_MaskWater;
  Engine::Handle<Engine::ParticleSystem> m_Particles;

  // Takes its pouring particles (emission off), then the gravity object's start.
  void Start() override;
  // The gravity object's down, then tips and pours.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Moves with the finger, then a frame of tea into the pot under the spout.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The gravity object's up, then stands up and stops pouring.
  void ActionUp(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Pour(bool on, float degrees);
};
