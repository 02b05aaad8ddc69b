/*
 * Tilts an object and turns on its particle emission while it is picked, and undoes this on
 * release. Start caches the particle system that Pour switches. Tilt restarts the object's one
 * TweenRotation, so a release in mid-tilt turns back from the angle reached.
 */
#include "game/props/Tomato.hpp"

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void Tomato::Start() {
  GravityObject::Start();
  if (Engine::Transform* pour = transform()->Find("Particle"))
    m_Particles = pour->GetComponent<Engine::ParticleSystem>();
  Pour(false);
}

void Tomato::ActionDown(Engine::Vector3 mousePosition) {
  GravityObject::ActionDown(mousePosition);
  Tilt(m_Angle);
  Pour(true);
}

void Tomato::ActionUp(Engine::Vector3 mousePosition) {
  // Read before the base class handles the release, so the answer describes the moment of letting
  // go.
  const bool taken = static_cast<bool>(GetClosestEvent(EventsOf(ActionType::Up), false, false));
  GravityObject::ActionUp(mousePosition);
  Pour(false);
  if (!taken) Tilt(0);
}

void Tomato::Pour(bool on) {
  if (Engine::ParticleSystem* pour = m_Particles.get()) Misc::EnableEmission(*pour, on);
}

void Tomato::Tilt(float angle) {
  TweenRotation* tilt = TweenRotation::Begin(gameObject(), kTiltSeconds, Engine::Quaternion::Euler(0, 0, angle));
  // Begin leaves this setting alone and a new tween has it true, so it is cleared here to make the
  // tilt follow game time.
  tilt->ignoreTimeScale = false;
}

void Tomato::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Angle", m_Angle);
}
