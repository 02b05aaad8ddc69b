#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/ExpressionType.hpp"
#include "game/InteractableObject.hpp"

class Character;
class HatTrigger;
class TweenLocalPosition;
namespace Engine {
class AudioSource;
class Collider2D;
class MessageTable;
class ParticleSystem;
}  // namespace Engine

// The salon's shaver: dragged for 1.2 s more than 0.35 above a head it shaves the hairstyle off;
// below 0.25 above it it takes the worn beard off to its shelf, mirrored; in between it rests. Each
// removal lands 1 s later, and no new one starts meanwhile. Main thread only.
class Shaver : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Shaver";

  static constexpr float kHairAbove = 0.35f;
  static constexpr float kBeardBelow = 0.25f;
  static constexpr float kShaveSeconds = 1.2f;
  static constexpr float kRemoveSeconds = 1;
  static constexpr Engine::Vector3 kHairCuttings{0, 0.28f, 0.1f};
  static constexpr Engine::Vector3 kBeardCuttings{0, 0, 0.1f};

  // The modes of isShaving.
  static constexpr int32_t kNone = 0, kHair = 1, kBeard = 2;

  ExpressionType m_Emotion = ExpressionType::Neutral;
  // The emitter of the child "SoundParticle".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  // The vibrating head's tween, on the child "Shaver1".
  Engine::Handle<TweenLocalPosition> m_Tween;
  // The motor and the shaving sound: the first and second source on the object.
  Engine::Handle<Engine::AudioSource> m_Audio;
  Engine::Handle<Engine::AudioSource> m_AudioShave;
  // kNone, kHair or kBeard.
  int32_t isShaving = kNone;
  // Game time at which the current mode began.
  float shaveTime = 0;
  // Set while a removal is scheduled.
  bool shaving = false;
  // The hairstyle to hide and the beard to shelve at the removal.
  Engine::Handle<Engine::GameObject> tempRef;
  Engine::Handle<Engine::GameObject> tempBeardRef;

  static void RegisterMessages(Engine::MessageTable& table);
  // The ordered object's start; takes the sources, the head tween and the emitter (off).
  void Start() override;
  // Vibrates with the motor on, then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Stops vibrating, motor and shaving off, then the base up.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // While dragged and no removal is scheduled, shaves the head it is over.
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  // A head leaving stops the shaving; the mode is reset in any case.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Hides the shaved style and hands the shaved beard to its shelf; ready for the next.
  void removeHair();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  bool Dragged() const;
  void Shaving(bool on);
  // Whether the mode has lasted the shave time, entering it first when new.
  bool Shaved(int32_t mode);
  void ShaveHair(HatTrigger& head);
  void ShaveBeard(Engine::Collider2D& head);
  void ScheduleRemoval(Character* character);
};
