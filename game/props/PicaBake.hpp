#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class FlameResizer;
class SnapperHolder;
namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

// The pizza oven: it bakes, with its particles and sound, while the fire burns above 1 and its slot
// holds something; what its own slot holds becomes eatable. Main thread only.
class PicaBake : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PicaBake";

  Engine::Handle<FlameResizer> m_Flames;
  // The oven's slot.
  Engine::Handle<SnapperHolder> m_Snapper;
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  // The oven's sound source, taken at start; enabled means the sound is on.
  Engine::Handle<Engine::AudioSource> m_Audio;

  void Start() override;
  // Enable(the fire above 1 and the slot holding an object).
  void Update() override;
  // On: the food held by the oven's own slot becomes eatable, emission and sound on; off: both off.
  // Each changes only what differs.
  void Enable(bool on);

  void VisitFields(Engine::FieldVisitor& v) override;
};
