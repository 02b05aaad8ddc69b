#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"

namespace Engine {
class ParticleSystem;
}

// A drinks machine's show button: a tap runs its spout and sound for a second; it fills nothing.
// Main thread only.
class DrinksMashineButton : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DrinksMashineButton";
  static constexpr float kRunSeconds = 1;

  Engine::Handle<Engine::ParticleSystem> m_Particle;
  SoundType m_SoundRun = SoundType::CoffeMashine2;

  // The base click, then the spout's run.
  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Emission and the run sound for a second.
  Engine::Routine EnableParticles();
};
