#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/ExpressionType.hpp"
#include "game/InteractableObject.hpp"

class HatTrigger;
class TweenRotation;
namespace Engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
}  // namespace Engine

// The salon's scissors: pressed, the blade snips; held over a head they cut after 1.5 s (3.5 s for
// each further cut of the same contact) and, 0.5 s later, switch it to the next ordinary style in
// the colour it had. Main thread only.
class Scizors : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Scizors";

  static constexpr float kFirstCutSeconds = 1.5f;
  static constexpr float kNextCutSeconds = 3.5f;
  static constexpr float kChangeSeconds = 0.5f;
  static constexpr Engine::Vector3 kBladeRest{0, 0, 11};
  static constexpr Engine::Vector3 kCuttingsPosition{0, 0.2f, 0.1f};

  // Set once a cut happened during this contact.
  bool m_SecondHair = false;
  // The contact sound and the snipping sound: the first and second source on the object.
  Engine::Handle<Engine::AudioSource> m_Source;
  Engine::Handle<Engine::AudioSource> m_Source2;
  // The emitter of the child "SoundParticle".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  ExpressionType m_Emotion = ExpressionType::Neutral;
  // The moving blade's tween, on the child "Scizors2".
  Engine::Handle<TweenRotation> m_TweenRotation;
  float m_Timer = 0;
  // The head under the scissors, or none.
  Engine::Handle<HatTrigger> m_Trigger;

  // Takes the sources, the emitter and the blade tween, then the ordered object's start.
  void Start() override;
  // The base down; the blade snips with its sound.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base stay; times the contact with the head and cuts when the time is up.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The base up; the blade at rest, particles and sounds off, the contact forgotten.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // While pressed, a head entering starts a contact.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // While pressed, a head leaving ends the contact.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // After 0.5 s, the head still under the scissors shows the next ordinary style after its current
  // one (wrapping), in the current one's colour; nothing when the current one has no sprite.
  Engine::Routine Cut();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Contact(bool on);
};
