#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ExpressionType.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"

class ChairDryer;
class Character;
class TweenLocalPosition;
namespace Engine {
class ParticleSystem;
}

// The salon's hood dryer: a tap lowers it over its chair or raises it. Lowered over a seated
// character it blows for 1.5 s (taps ignored), gives it the next afro style in the hair colour it had
// and rises again. Main thread only.
class HairDryer : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HairDryer";

  static constexpr float kBlowSeconds = 1.5f;
  static constexpr std::string_view kHairPath = "Body1/Spine1/Spine2/Spine3/Head 1/Hair";

  // Counts the afros given; the next style is index modulo the afro styles.
  int32_t index = 0;
  SoundType m_Sound = SoundType::None;
  ExpressionType m_Emotion = ExpressionType::Neutral;
  bool m_IsRaised = true;
  // Its local position at the start.
  Engine::Vector3 m_RaisedPosition;
  Engine::Vector3 m_LoweredPosition;
  Engine::Handle<TweenLocalPosition> m_Tween;
  Engine::Handle<ChairDryer> m_Chair;
  // The emitters of the children "Particle" and "Particle2".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  Engine::Handle<Engine::ParticleSystem> m_Particle2;
  // Set while it blows.
  bool makingAfro = false;

  // The ordered object's start; takes its tween, its raised position and the two emitters.
  void Start() override;
  // Ignored while it blows; else the base click, then up or down.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Tweens up (raised) or down from the start. Lowered by a tap (not afterAfro) over a seated
  // character: the blow sound, and the afro routine when it arrives.
  void TogglePosition(bool raised, bool afterAfro);
  // Blows, then gives the seated character the next afro and rises; nothing with an empty chair.
  Engine::Routine MakeAfro();
  // Hides the active styles of the hair group and shows afro number index (counted on) in the colour
  // of the last active one (opaque black when none was); with no afro style, logged and unchanged.
  void GiveAfro(Character& character);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Character* Seated() const;
  void EnableParticles(bool value);
};
