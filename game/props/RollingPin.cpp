/*
 * Adds switchable flour dust to a gravity object: the emitter is looked up at start, and both
 * start and release turn it off through EnableDust.
 */
#include "game/props/RollingPin.hpp"

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void RollingPin::Start() {
  GravityObject::Start();
  // Without the child, a value m_Particle already holds is kept.
  if (Engine::Transform* dust = transform()->Find("Particle")) m_Particle = dust->GetComponent<Engine::ParticleSystem>();
  EnableDust(false);
}

void RollingPin::ActionUp(Engine::Vector3 mousePosition) {
  GravityObject::ActionUp(mousePosition);
  EnableDust(false);
}

void RollingPin::EnableDust(bool on) {
  if (Engine::ParticleSystem* dust = m_Particle.get()) Misc::EnableEmission(*dust, on);
}

void RollingPin::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Particle", m_Particle);
}
