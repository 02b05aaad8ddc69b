#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/DragSamples.hpp"
#include "game/ExpressionType.hpp"
#include "game/InertableObject.hpp"
#include "game/SoundList.hpp"

namespace Engine {
class Animator;
class Camera;
class MessageTable;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

// A draggable person or animal of the play-house: picked up it goes to the drag layer and wakes its
// body animator; dragged it follows the finger on its floor or in the character panel, crossing
// between them at the panel's border, with arm and body swing from the finger's movement; dropped it
// falls, may slide, and lets its animator sleep once nothing needs it. It shows facial expressions
// with their sounds, blinks, and eats with mouth particles. Its routines stop when it goes. Main
// thread only.
class CharacterTrigger;
struct ClothesParameter;

class Character : public InertableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Character";

  // The object layers a character moves its tree between; objects on other layers stay where they are.
  static constexpr int32_t kDefaultLayer = 0;
  static constexpr int32_t kIdleLayer = 14;
  static constexpr int32_t kDraggedLayer = 21;
  static constexpr int32_t kMountedLayer = 22;
  static constexpr size_t kDragSamples = 10;
  static constexpr int32_t kIdleVariants = 4;
  // The drag animation's layer of the body animator, and the layer whose state must be "Idle".
  static constexpr int32_t kBaseLayer = 1;
  static constexpr int32_t kDragLayer = 3;
  // How far above itself a finger in the panel must take a character before it follows.
  static constexpr float kLeavePanelRise = 0.1f;
  static constexpr float kExpressionDelay = 0.3f;
  static constexpr float kEatingSeconds = 1;
  static constexpr float kClosedEyesSeconds = 1.5f;

  // Paths of the character template, relative to the character.
  static constexpr std::string_view kBodySkin = "Body0";
  static constexpr std::string_view kLegRightSprite1 = "Body1/RightLeg1 1/RightSprite1";
  static constexpr std::string_view kLegRightSprite2 = "Body1/RightLeg1 1/RightLeg2 1/RightSprite2";
  static constexpr std::string_view kLegLeftSprite1 = "Body1/LeftLeg1 1/LeftSprite1";
  static constexpr std::string_view kLegLeftSprite2 = "Body1/LeftLeg1 1/LeftLeg2 1/LeftSprite2";
  static constexpr std::string_view kArmLeftSprite1 = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftSprite1";
  static constexpr std::string_view kArmLeftSprite2 = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftSprite2";
  static constexpr std::string_view kArmRightSprite1 = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightSprite1";
  static constexpr std::string_view kArmRightSprite2 =
      "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightSprite2";
  static constexpr std::string_view kRightHand = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1";
  static constexpr std::string_view kLeftHand = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1";
  static constexpr std::string_view kBodyTrigger = "BodyTrigger";
  static constexpr std::string_view kLogos = "Body1/Spine1/Spine2/LogoPositions";
  static constexpr std::string_view kBodySprite = "Body1/BodySprite";
  static constexpr std::string_view kBodySprite2 = "Body1/BodySprite2";
  static constexpr std::string_view kSkirt = "Skirt";
  static constexpr std::string_view kSkirtBone = "Body1/BodySkirt";
  static constexpr std::string_view kMouth = "Body1/Spine1/Spine2/Spine3/Head 1/Mouth";
  static constexpr std::string_view kMouthParticle = "Body1/Spine1/Spine2/Spine3/Head 1/Mouth/Particle_eating";
  static constexpr std::string_view kEyes = "Body1/Spine1/Spine2/Spine3/Head 1/Eyes";

  // The character sits in the character panel (the panel sets and clears it).
  bool m_InGUI = false;
  // During this drag the character left the panel or started to follow the finger.
  bool m_MovedToGame = false;
  // The last 10 horizontal and vertical drag samples.
  DragSamples<kDragSamples> m_HorizontalValues;
  DragSamples<kDragSamples> m_VertivalValues;
  // The worn lower and upper garments.
  Engine::Handle<Engine::GameObject> m_LowerPart;
  Engine::Handle<Engine::GameObject> m_UpperPart;
  // The worn shoes let the character slide.
  bool m_SlidingShoes = false;
  // The weight of the drag layer (3).
  float m_DragLayerWeight = 0;
  // The smoothed drag power fed to the animator (x horizontal, y vertical).
  Engine::Vector2 m_AnimationDragPower;
  // The animator bool last set by SetAnimatorState (empty when none ever was) and its value.
  std::string m_AnimationStateName;
  bool m_AnimationStateValue = false;
  Engine::Handle<Engine::Animator> m_Animator;
  Engine::Handle<Engine::Transform> m_BodySkin;
  Engine::Handle<Engine::Transform> m_LegRightSprite1;
  Engine::Handle<Engine::Transform> m_LegRightSprite2;
  Engine::Handle<Engine::Transform> m_LegLeftSprite1;
  Engine::Handle<Engine::Transform> m_LegLeftSprite2;
  Engine::Handle<Engine::Transform> m_ArmRightSprite1;
  Engine::Handle<Engine::Transform> m_ArmRightSprite2;
  Engine::Handle<Engine::Transform> m_ArmLeftSprite1;
  Engine::Handle<Engine::Transform> m_ArmLeftSprite2;
  Engine::Handle<Engine::Transform> m_BodySprite2;
  Engine::Handle<Engine::Transform> m_BodySprite;
  Engine::Handle<Engine::Transform> m_Skirt;
  Engine::Handle<Engine::Transform> m_SkirtBone;
  // Child i is logo position i.
  Engine::Handle<Engine::Transform> m_Logos;
  // The logo shown now, −1 for none.
  int32_t m_LastLogosID = -1;
  Engine::Handle<Engine::ParticleSystem> m_MouthParticle;
  // Chosen by the mouth's animation events.
  std::vector<Engine::Handle<Engine::Sprite>> m_MouthSprites;
  // One list per ExpressionType, indexed by its value.
  std::vector<SoundList> m_EmotionSound;
  // The hands' and the body's triggers, found at start.
  Engine::Handle<CharacterTrigger> m_RightTrigger;
  Engine::Handle<CharacterTrigger> m_LeftTrigger;
  Engine::Handle<CharacterTrigger> m_BodyTrigger;
  // An animation lock is held; while set, animating mounts are refused.
  bool m_LockedAnimation = false;
  ExpressionType m_CurrentEmotion = ExpressionType::Neutral;
  // The one-shot sound object of the expression sound playing now; empty when none plays.
  Engine::Handle<Engine::GameObject> m_SoundSource;
  // Given to the animator as "SingingIndex" and "JumpingIndex".
  int32_t m_SinginAnimationIndex = 0;
  int32_t m_JumpinAnimationIndex = 0;
  // The loop the character sings at a microphone stand; none, and the stand stays silent.
  Engine::Handle<Engine::AudioClip> m_SingingVoice;
  // The idle variant, 0 to 3, drawn at start.
  int32_t m_IdleIndex = 0;
  // The mouth animator that plays the expression states.
  Engine::Handle<Engine::Animator> m_EmotionsPlayer;
  bool m_HasFullBody = false;
  // The worn garments' places in the clothes catalogue, −1 for none; the settings give those worn at
  // start.
  int32_t m_ClothesUpperID = -1;
  int32_t m_ClothesLowerID = -1;
  // The objects on the mounted layer that a pick-up moved to the drag layer, back on it after the drop.
  std::vector<Engine::Handle<Engine::GameObject>> m_MountObjects;

  static void RegisterMessages(Engine::MessageTable& table);

  // The inertable start, then the animator's indexes, the template's parts, the late start routine
  // and the registration with App's repositioning. A missing path of the template is a logged error.
  void Start() override;
  // Sends the animator bool and indexes again (an enabled animator starts from its defaults) and
  // starts the late start routine.
  void OnEnable() override;
  // The inertable down, then the drag layer, the animator awake and the grab offset by the camera of
  // where the character is (the panel's or the main one).
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The finger's movement: in the panel a character follows only once it is taken out or upward; on
  // the floor it follows as an inertable object; it crosses into or out of the panel at its border.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The drag layer's weight back to 0, the idle layer (worn items back on theirs), sliding decided by
  // the shoes, then the inertable up.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // Sets the animator bool, remembers it and re-evaluates whether the animator runs.
  void SetAnimatorState(const std::string& name, bool value);
  // The body animator runs exactly while layer 1, 2 or 3 has weight, a bool state was ever set, or
  // force; nothing without one.
  void RecalculateAnimator(bool force);
  // Moves the tree onto the layer, depth first; only objects on layers 0, 14, 21 and 22 change, and
  // those leaving 22 for 21 are remembered in m_MountObjects. Nothing for a null object.
  void SetLayerRecursively(Engine::GameObject* object, int32_t layer);

  // Shows the expression after 0.3 s, with its next sound (none for Neutral) until the sound ends;
  // Eat also shows the mouth particles in the colour for 1 s. Ends a playing expression sound at once.
  void PlayFacialExpression(ExpressionType type, Engine::Color color);
  // The same at once.
  void PlayFacialExpressionFast(ExpressionType type, Engine::Color color);
  // Destroys the playing expression sound, if any.
  void StopSound();
  bool IsPlayingSound() const { return static_cast<bool>(m_SoundSource); }
  // What the body, the right hand and the left hand hold, in this order, released and dropped with
  // its drop sound.
  void ReleaseObjectsFromHands();
  // Closes the eyes for 1.5 s.
  void CloseEyesOneTime();
  // The eyes animator's "Close"; nothing without eyes or their animator.
  void CloseEyes();
  void OpenEyes();
  // Tints (unless the colour is zero) and starts the mouth particles.
  void EnableMouthParticles(Engine::Color color);
  void DisableMouthParticles();
  // Trampoline or Trampoline2, evenly at random (animation events; the index is ignored).
  void JumpSound(int32_t index);

  // Dressing. Start-up: paints the entries of m_ClothesUpperID, then m_ClothesLowerID (−1: none; an
  // upper Full entry sets m_HasFullBody); no garment objects belong to them.
  void ApplyClothes();
  // Puts the garment on: pushes out what its body part replaces (a full-body garment is replaced by
  // either half), keeps it as the upper (Upper, Full) or lower garment and paints p.
  void ApplyClothes(Engine::Transform* garment, const ClothesParameter& p);
  // Keeps the garment as the worn upper (lower) garment: parented under the character at (0, 0.1, 0),
  // hidden, and its catalogue id remembered.
  void ApplyUpper(Engine::Transform* garment, const ClothesParameter& p);
  void ApplyLower(Engine::Transform* garment, const ClothesParameter& p);
  // Pushes the worn upper (lower) garment out: shown packed on the character's floor and tweened
  // down in front of the character. The id stays until the next garment overwrites it.
  void RemoveUpper();
  void RemoveLower();
  // A 0.2 s position tween from the object's position + offset to just in front of the character's
  // feet, or of the floor's bottom edge + 0.2 when the character stands below it.
  void TweenClothesDown(Engine::GameObject* object, Engine::Vector3 offset);
  // Hides the logo shown and shows logo index when p allows logos (index −1: none); nothing for a
  // Lower entry.
  void ApplyLogo(const ClothesParameter& p, int32_t index);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The part at the path; null, with a logged error, when the template lacks it.
  Engine::Transform* Part(std::string_view path) const;
  // The trigger of the part at the path; null (a missing part logged) without one.
  CharacterTrigger* TriggerAt(std::string_view path) const;
  // "SingingIndex", "JumpingIndex" and "IdleIndex" to the body animator, when there is one.
  void SendIndexes();
  Engine::Animator* EyesAnimator() const;
  // The character panel's camera; null without a panel.
  static Engine::Camera* PanelCamera();
  Engine::Vector3 FingerTarget(Engine::Camera* camera, Engine::Vector3 mousePosition) const;
  Engine::Vector3 BottomCentre();
  // One frame of the arm and body swing while dragged on the floor.
  void DragAnimation();
  // The next clip of the expression's list; null (the index logged as an error) when there is none.
  Engine::AudioClip* ExpressionSound(ExpressionType type);
  // Plays the expression's next sound and times the reset by it (nothing for Neutral).
  void ExpressionSoundAndReset(ExpressionType type);
  void PlayMouthState(ExpressionType type);
  // Restarts the layer-weight routine, so that only one moves the drag layer.
  void StartLayerWeight(float target);
  // Pushes the worn garment out and returns none in its place.
  void PushOut(Engine::Handle<Engine::GameObject>& part);

  Engine::Routine LateStart();
  Engine::Routine LayerWeight(float target);
  Engine::Routine DelayedExpression(ExpressionType type, Engine::Color color);
  Engine::Routine ResetExpression(float delay);
  Engine::Routine EatingParticles(Engine::Color color);
  Engine::Routine ClosedEyes();

  Engine::RoutineHandle layerWeight_;
};
