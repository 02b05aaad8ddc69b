/*
 * Runs the held effects and the return of a draggable extinguisher. Start looks up the spray and
 * the two tweens, a press starts sound, tilt and spray, and a release ends them before the base
 * handles the drop. Whether it then glides home depends on m_InTrigger, which is written from
 * outside. A missing part only loses its own effect.
 */
#include "game/props/FireExtinguisher.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void FireExtinguisher::Start() {
  Engine::Transform* own = transform();
  m_StartPosition = own->position();
  if (Engine::Transform* spray = own->Find("Fire_Extinguisher1/Particles"))
    m_Particles = spray->GetComponent<Engine::ParticleSystem>();
  if (Engine::Transform* body = own->Find("Fire_Extinguisher1")) m_TweenRotation = body->GetComponent<TweenRotation>();
  m_TweenReturn = GetComponent<TweenPosition>();
  Spray(false);
  GravityObject::Start();
  // The position was read before the base start and is put back after it, so nothing the base
  // start does to it can shift the hook.
  own->set_position(m_StartPosition);
}

void FireExtinguisher::ActionDown(Engine::Vector3 mousePosition) {
  if (auto* source = GetComponent<Engine::AudioSource>()) source->Play();
  EnableTweenRotation(true);
  Spray(true);
  GravityObject::ActionDown(mousePosition);
}

void FireExtinguisher::ActionUp(Engine::Vector3 mousePosition) {
  if (auto* source = GetComponent<Engine::AudioSource>()) source->Stop();
  EnableTweenRotation(false);
  Spray(false);
  GravityObject::ActionUp(mousePosition);
  // The glide starts after the base's up, so its start point is the position that call leaves.
  if (m_InTrigger) EnableTweenReturn();
}

void FireExtinguisher::EnableTweenRotation(bool open) {
  TweenRotation* tween = m_TweenRotation.get();
  if (!tween) return;
  const Engine::Vector3 tilted(0, 0, kTiltDegrees);
  // Opening runs from 0 to -45 degrees and closing from -45 to 0, so one tween serves both ways by
  // swapping its ends.
  tween->from = open ? Engine::Vector3::zero : tilted;
  tween->to = open ? tilted : Engine::Vector3::zero;
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

void FireExtinguisher::EnableTweenReturn() {
  TweenPosition* tween = m_TweenReturn.get();
  if (!tween) return;
  tween->from = transform()->position();
  tween->to = m_StartPosition;
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

void FireExtinguisher::Spray(bool on) {
  if (Engine::ParticleSystem* spray = m_Particles.get()) spray->emission.enabled = on;
}

void FireExtinguisher::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_InTrigger", m_InTrigger);
  v("m_StartPosition", m_StartPosition);
  v("m_Particles", m_Particles);
  v("m_TweenRotation", m_TweenRotation);
  v("m_TweenReturn", m_TweenReturn);
}
