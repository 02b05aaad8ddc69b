/*
 * Each click starts its own timed routine, which opens the spout, waits and closes it again,
 * holding a handle to the sound it created.
 */
#include "game/props/DrinksMashineButton.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"

void DrinksMashineButton::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  StartRoutine(EnableParticles());
}

Engine::Routine DrinksMashineButton::EnableParticles() {
  if (Engine::ParticleSystem* particle = m_Particle.get()) particle->emission.enabled = true;
  Engine::Handle<Engine::GameObject> sound = CreateGameAudioShot(m_SoundRun);
  co_yield Engine::WaitForSeconds(kRunSeconds);
  // Both handles are resolved again, because either object may have gone during the wait.
  // Destroying the shot cuts off a clip longer than kRunSeconds.
  if (Engine::GameObject* shot = sound.get()) Engine::Object::Destroy(shot);
  if (Engine::ParticleSystem* particle = m_Particle.get()) particle->emission.enabled = false;
}

void DrinksMashineButton::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Particle", m_Particle);
  v("m_SoundRun", m_SoundRun);
}
