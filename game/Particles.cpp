/*
 * Spawns a short-lived copy of the template selected by the effect's number.
 */
#include "game/Particles.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "support/EnumTraits.hpp"

void Particles::CreateParticle(ParticleType type, Engine::Vector3 pos, float destroy) {
  // A negative type becomes a huge index here, so the one size test rejects it as well as a number
  // past the end.
  auto index = static_cast<size_t>(type);
  Engine::GameObject* particle = index < m_Particles.size() ? m_Particles[index].get() : nullptr;
  // Also true for a slot that is empty or whose template was destroyed.
  if (!particle) {
    Log::Error("Particles: no template for the particle type " + Support::EnumName(type));
    return;
  }
  Engine::Object::Destroy(Engine::Instantiate(particle, pos, Engine::Quaternion::identity), destroy);
}

void Particles::VisitFields(Engine::FieldVisitor& v) { v("m_Particles", m_Particles); }
