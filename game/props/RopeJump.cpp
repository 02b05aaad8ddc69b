/*
 * Ties the rope's sound, particles and ground pose to the mount and press steps of its base class.
 * Start finds the particle children and installs the landing action; mounting and resetting then
 * switch sound and particles as a pair, while "OnGround" goes on at landing and off at the next
 * press.
 */
#include "game/props/RopeJump.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"

namespace {

Engine::GameObject* Child(Engine::Transform* parent, std::string_view name) {
  Engine::Transform* found = parent->Find(name);
  return found ? found->gameObject() : nullptr;
}

}  // namespace

void RopeJump::Start() {
  SelfAnimating::Start();
  m_Particle1 = Child(transform(), kParticle1);
  m_Particle2 = Child(transform(), kParticle2);
  Engine::Handle<RopeJump> self(this);
  // The delegate captures a handle, not this, so a landing reported after the rope is gone does
  // nothing.
  m_HitGroundDelegate = [self] {
    if (self) self->SetAnimatorBool(kOnGround, true);
  };
}

void RopeJump::ActionDown(Engine::Vector3 mousePosition) {
  SetAnimatorBool(kOnGround, false);
  SelfAnimating::ActionDown(mousePosition);
}

void RopeJump::ApplyMountVisual(CharacterTrigger* trigger) {
  if (Engine::AudioSource* source = Source()) source->Play();
  SelfAnimating::ApplyMountVisual(trigger);
  ShowParticles(true);
}

void RopeJump::ResetVisual(CharacterTrigger* trigger) {
  if (Engine::AudioSource* source = Source()) source->Stop();
  SelfAnimating::ResetVisual(trigger);
  ShowParticles(false);
}

// Either particle child may be missing; the other is still switched.
void RopeJump::ShowParticles(bool value) {
  if (m_Particle1) m_Particle1->SetActive(value);
  if (m_Particle2) m_Particle2->SetActive(value);
}

Engine::AudioSource* RopeJump::Source() const { return GetComponent<Engine::AudioSource>(); }
