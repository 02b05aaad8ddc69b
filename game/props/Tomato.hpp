#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class ParticleSystem;
}

// A pourer (a sauce bottle): picked, it tilts by m_Angle and pours from its child "Particle";
// released, it stops pouring and tilts back unless a holder takes it. Main thread only.
class Tomato : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Tomato";

  static constexpr float kTiltSeconds = 0.2f;

  // Tilt while held, in degrees.
  float m_Angle = 35;
  Engine::Handle<Engine::ParticleSystem> m_Particles;

  // The gravity object's start; the pour found and off.
  void Start() override;
  // The usual pick, the tilt and the pour.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The usual fall and the pour off; upright again when no Up event of the object was within reach.
  void ActionUp(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void Pour(bool on);
  void Tilt(float angle);
};
