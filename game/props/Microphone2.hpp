#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/InteractableObject.hpp"

class PushOutInstrument;
class TweenScale;
namespace Engine {
class ParticleSystem;
}

// The microphone stand: a tap while nobody sings at it pulses the stand (its scale tween from the
// start) and puffs its particles for 0.2 s. Main thread only.
class Microphone2 : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Microphone2";

  static constexpr std::string_view kParticle = "Particle System";
  static constexpr float kPuffSeconds = 0.2f;

  // Found at start on this object, and on the child "Particle System".
  Engine::Handle<TweenScale> m_Tween;
  Engine::Handle<PushOutInstrument> m_MountObject;
  Engine::Handle<Engine::ParticleSystem> m_Particle;

  void Start() override;
  // The normal click, then the pulse while the stand holds no singer.
  void ActionClick(Engine::Vector3 mousePosition) override;

 private:
  Engine::Routine Puff();
};
