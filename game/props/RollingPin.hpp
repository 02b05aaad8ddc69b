#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class ParticleSystem;
}

// The rolling pin that rolls a dough flat; its flour dust (the emitter of its child "Particle") blows
// while it touches an unrolled dough. Main thread only.
class RollingPin : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RollingPin";

  Engine::Handle<Engine::ParticleSystem> m_Particle;

  // The gravity object's start; the dust found and off.
  void Start() override;
  // The usual fall, and the dust stops.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // Switches the dust; nothing without it.
  void EnableDust(bool on);

  void VisitFields(Engine::FieldVisitor& v) override;
};
