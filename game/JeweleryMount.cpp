/*
 * Wraps the base mount's start and visual with a timed switch of a particle emission; the reversed
 * visual is not overridden, so it sets off no sparkle.
 */
#include "game/JeweleryMount.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"

void JeweleryMount::Start() {
  if (Engine::Transform* particle = transform()->Find("Particle"))
    m_Particle = particle->GetComponent<Engine::ParticleSystem>();
  if (m_Particle) m_Particle->emission.enabled = false;
  MountRefactor::Start();
}

void JeweleryMount::ApplyMountVisual(CharacterTrigger* trigger) {
  MountRefactor::ApplyMountVisual(trigger);
  if (!m_Particle) return;
  m_Particle->emission.enabled = true;
  StartRoutine(Sparkle());
}

Engine::Routine JeweleryMount::Sparkle() {
  co_yield Engine::WaitForSeconds(kSparkleSeconds);
  // Checked again, since the particle system can be gone after the wait.
  if (m_Particle) m_Particle->emission.enabled = false;
}
