/*
 * Pours for as long as the pot is held. ActionDown and ActionUp switch the tilt and the particles
 * together through Pour, and ActionStay fills whatever vessel the spout is over. The particles'
 * position serves as the spout, so without them the pot still moves and tips but fills nothing.
 */
#include "game/props/TeaPot.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "game/props/FillableWater.hpp"
#include "game/props/SpoutRay.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void TeaPot::Start() {
  if (Engine::Transform* spout = transform()->Find("Particle"))
    m_Particles = spout->GetComponent<Engine::ParticleSystem>();
  if (Engine::ParticleSystem* particles = m_Particles.get()) particles->emission.enabled = false;
  GravityObject::Start();
}

void TeaPot::ActionDown(Engine::Vector3 mousePosition) {
  GravityObject::ActionDown(mousePosition);
  Pour(true, kTipDegrees);
}

void TeaPot::ActionStay(Engine::Vector3 mousePosition) {
  GravityObject::ActionStay(mousePosition);
  Engine::ParticleSystem* particles = m_Particles.get();
  if (!particles) return;
  Engine::GameObject* under = ObjectUnderSpout(particles->transform()->position(), m_MaskWater);
  if (auto* pot = under ? under->GetComponent<FillableWater>() : nullptr) {
    pot->SetColor(m_Color);
    // Passing the frame time ties the amount to seconds held, not to the frame rate: 50 frames of
    // 0.02 s pass 1 in total.
    pot->SetWaterLevel(Engine::Time::deltaTime());
  }
}

void TeaPot::ActionUp(Engine::Vector3 mousePosition) {
  GravityObject::ActionUp(mousePosition);
  Pour(false, 0);
}

// The angle is a target, not a step, so 0 stands the pot upright from whatever tilt it had
// reached.
void TeaPot::Pour(bool on, float degrees) {
  if (TweenRotation* tip = TweenRotation::Begin(gameObject(), kTipSeconds, Engine::Quaternion::Euler(0, 0, degrees)))
    tip->ignoreTimeScale = false;
  if (Engine::ParticleSystem* particles = m_Particles.get()) particles->emission.enabled = on;
}

void TeaPot::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Color", m_Color);
  v("m_MaskWater", m_MaskWater);
  v("m_Particles", m_Particles);
}
