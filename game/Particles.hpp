#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ParticleType.hpp"

// The game's one-shot particle effects: one template per ParticleType. Main thread only.
class Particles : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Particles";

  std::vector<Engine::Handle<Engine::GameObject>> m_Particles;

  // Makes a copy of the type's template at pos, unrotated, and destroys it `destroy` seconds later. A
  // type without a template is a logged error and makes nothing.
  void CreateParticle(ParticleType type, Engine::Vector3 pos, float destroy);

  void VisitFields(Engine::FieldVisitor& v) override;
};
