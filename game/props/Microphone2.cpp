/*
 * Adds a short scale pulse and particle puff to the normal click, unless the attached
 * PushOutInstrument has an object. Start fills only the handles that are still unset, and a
 * missing part just drops its share of the effect.
 */
#include "game/props/Microphone2.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "game/props/PushOutInstrument.hpp"
#include "packages/propertytween/TweenScale.hpp"

void Microphone2::Start() {
  InteractableObject::Start();
  if (!m_Tween) m_Tween = GetComponent<TweenScale>();
  if (!m_MountObject) m_MountObject = GetComponent<PushOutInstrument>();
  if (Engine::Transform* particle = transform()->Find(kParticle); particle && !m_Particle)
    m_Particle = particle->GetComponent<Engine::ParticleSystem>();
}

void Microphone2::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  if (m_MountObject && !m_MountObject->m_LastObject.empty()) return;
  if (m_Tween) {
    // Rewinds first, so a tap during a running pulse starts it over.
    m_Tween->ResetToBeginning();
    m_Tween->PlayForward();
  }
  StartRoutine(Puff());
}

Engine::Routine Microphone2::Puff() {
  if (m_Particle) m_Particle->emission.enabled = true;
  co_yield Engine::WaitForSeconds(kPuffSeconds);
  // Checked again, since the particles may have been destroyed during the wait.
  if (m_Particle) m_Particle->emission.enabled = false;
}
