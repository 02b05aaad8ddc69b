/*
 * Runs a character's body animator, dragging, sounds and facial expressions. A drag goes through
 * ActionDown, ActionStay and ActionUp, which share the grab offset, m_MovedToGame and the weight
 * of the drag layer. DragAnimation raises that weight while the finger moves, and the LayerWeight
 * routine fades it and then lets RecalculateAnimator decide whether the animator may sleep.
 * Expressions pair a mouth animation with a sound whose length times the reset. Routines that wait
 * keep a handle to the character and test it before touching members again, because the character
 * can be gone by then.
 */
#include "game/Character.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/input/Input.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/Sprite.hpp"
#include "game/App.hpp"
#include "game/CharRepositioning.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/CharacterMouth.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/HatTrigger.hpp"
#include "game/InputProcess.hpp"
#include "game/MountRefactor.hpp"
#include "game/ObjectBottom.hpp"
#include "game/SoundManager.hpp"
#include "game/TweenStartDragOffset.hpp"
#include "support/EnumTraits.hpp"

namespace {

// Weight per second, used for both rise and fade: a full change between 0 and 1 takes 0.2 s.
constexpr float kDragLayerSpeed = 5;
constexpr float kDragPowerRest = 3;
// Units per second by which the drag power approaches the mean of its samples; the fast rate
// applies when the newest sample exceeds kFastDragSample in size.
constexpr float kFastDragRate = 5;
constexpr float kSlowDragRate = 2;
constexpr float kFastDragSample = 0.3f;
// Applied before clamping to −1..1: a movement of 0.2 becomes 0.3, and anything from about 0.67 up
// becomes 1.
constexpr float kDragSampleScale = 1.5f;
constexpr float kZeroColorSquared = 1e-10f;
constexpr int32_t kUnderLayers = 3;  // layers 1 to 3 keep the animator awake while weighted

// Compares the squared length, so no root is needed. Alpha counts too: opaque black is not zero,
// only a colour with all four channels near 0 is.
bool IsZero(Engine::Color color) {
  return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < kZeroColorSquared;
}

bool Relayerable(int32_t layer) {
  return layer == Character::kIdleLayer || layer == Character::kDraggedLayer || layer == Character::kDefaultLayer ||
         layer == Character::kMountedLayer;
}

// Null without an App or its sound manager, so callers test the result before playing.
SoundManager* Sounds() {
  App* app = App::Instance().get();
  return app ? app->m_Sounds.get() : nullptr;
}

InputProcess* Inputs() {
  App* app = App::Instance().get();
  return app ? app->m_Inputs.get() : nullptr;
}

}  // namespace

// The names must match the strings used to call the methods: DelayedExpression passes
// "DisableMouthParticles" to Invoke.
void Character::RegisterMessages(Engine::MessageTable& table) {
  table.Add("JumpSound", &Character::JumpSound);
  table.Add("DisableMouthParticles", &Character::DisableMouthParticles);
}

Engine::Transform* Character::Part(std::string_view path) const {
  Engine::Transform* part = transform()->Find(path);
  if (!part) Log::Error("Character: " + name() + " has no " + std::string(path));
  return part;
}

// The order matters: the animator and idle index come before SendIndexes, and the parts come
// before the clothes are applied.
void Character::Start() {
  InertableObject::Start();
  // A head trigger on the character's own object is all the character it is.
  if (GetComponent<HatTrigger>()) return;
  m_Animator = GetComponent<Engine::Animator>();
  // The upper bound is exclusive for integers, giving 0 to 3.
  m_IdleIndex = Engine::Random::Range(0, kIdleVariants);
  SendIndexes();
  // Gives the triggers in the tree their way back to this character.
  for (CharacterTrigger* trigger : GetComponentsInChildren<CharacterTrigger>()) trigger->m_Parent = this;
  m_BodySkin = Part(kBodySkin);
  m_LegRightSprite1 = Part(kLegRightSprite1);
  m_LegRightSprite2 = Part(kLegRightSprite2);
  m_LegLeftSprite1 = Part(kLegLeftSprite1);
  m_LegLeftSprite2 = Part(kLegLeftSprite2);
  m_ArmLeftSprite1 = Part(kArmLeftSprite1);
  m_ArmLeftSprite2 = Part(kArmLeftSprite2);
  m_ArmRightSprite1 = Part(kArmRightSprite1);
  m_ArmRightSprite2 = Part(kArmRightSprite2);
  m_Logos = Part(kLogos);
  m_BodySprite = Part(kBodySprite);
  m_BodySprite2 = Part(kBodySprite2);
  m_Skirt = Part(kSkirt);
  m_SkirtBone = Part(kSkirtBone);
  m_RightTrigger = TriggerAt(kRightHand);
  m_LeftTrigger = TriggerAt(kLeftHand);
  m_BodyTrigger = TriggerAt(kBodyTrigger);
  if (Engine::Transform* particle = Part(kMouthParticle))
    m_MouthParticle = particle->GetComponent<Engine::ParticleSystem>();
  if (Engine::Transform* mouth = Part(kMouth)) {
    m_EmotionsPlayer = mouth->GetComponent<Engine::Animator>();
    if (auto* characterMouth = mouth->GetComponent<CharacterMouth>()) characterMouth->m_Character = this;
  }
  // The part handles are filled by now, so they are in place when the clothes manager is handed
  // this character to paint.
  ApplyClothes();
  StartRoutine(LateStart());
  App* app = App::Instance().get();
  if (app && app->m_Reposition) app->m_Reposition->RegisterCharacter(this);
}

void Character::OnEnable() {
  InertableObject::OnEnable();
  // On an enable that comes before Start, m_Animator is still empty and this is skipped; Start
  // then sends the indexes itself.
  if (m_Animator && !m_AnimationStateName.empty()) m_Animator->SetBool(m_AnimationStateName, m_AnimationStateValue);
  SendIndexes();
  StartRoutine(LateStart());
}

void Character::SendIndexes() {
  if (!m_Animator) return;
  m_Animator->SetInteger("SingingIndex", m_SinginAnimationIndex);
  m_Animator->SetInteger("JumpingIndex", m_JumpinAnimationIndex);
  m_Animator->SetInteger("IdleIndex", m_IdleIndex);
}

CharacterTrigger* Character::TriggerAt(std::string_view path) const {
  Engine::Transform* part = Part(path);
  return part ? part->GetComponent<CharacterTrigger>() : nullptr;
}

void Character::ReleaseObjectsFromHands() {
  for (CharacterTrigger* trigger : {m_BodyTrigger.get(), m_RightTrigger.get(), m_LeftTrigger.get()}) {
    // The item is fetched before the release, so the gravity step below still has it whatever the
    // trigger does with its own handle.
    MountRefactor* held = trigger ? trigger->m_MountedObject.get() : nullptr;
    if (!held) continue;
    trigger->ReleaseObject(held, false);
    // An item that cannot be taken off stays worn.
    if (!held->m_IsMounted) held->ApplyGravity(true);
  }
}

// Looks the eyes up on each call and uses Find directly, so a character without eyes logs no
// error.
Engine::Animator* Character::EyesAnimator() const {
  Engine::Transform* eyes = transform()->Find(kEyes);
  return eyes ? eyes->GetComponent<Engine::Animator>() : nullptr;
}

// Holds the eyes animator still for a random 0.1 to 0.7 s and then gives it a slightly random
// speed, so characters started together do not blink in step.
Engine::Routine Character::LateStart() {
  Engine::Handle<Character> self(this);
  if (Engine::Handle<Engine::Animator> eyes(EyesAnimator()); eyes) {
    eyes->set_enabled(false);
    co_yield Engine::WaitForSeconds(Engine::Random::Range(0.1f, 0.7f));
    // Both the character and its eyes may have gone during the wait, hence the two separate tests.
    if (!self) co_return;
    if (eyes) {
      eyes->set_enabled(true);
      eyes->set_speed(Engine::Random::Range(0.85f, 1.1f));
    }
  }
  // Forced on, the body animator keeps running until a later unforced call finds no weighted layer
  // and no remembered state.
  RecalculateAnimator(true);
  co_yield nullptr;
}

void Character::RecalculateAnimator(bool force) {
  if (!m_Animator) return;
  bool weighted = false;
  // Layer 0 is not looked at, and the layerCount test keeps the loop within an animator that has
  // fewer than four layers.
  for (int32_t layer = 1; layer <= kUnderLayers && layer < m_Animator->layerCount(); ++layer)
    weighted = weighted || m_Animator->GetLayerWeight(layer) > 0;
  m_Animator->set_enabled(weighted || !m_AnimationStateName.empty() || force);
}

// Only the latest name and value are kept for OnEnable to restore. Setting a state to false still
// leaves its name, so the animator stays awake afterwards.
void Character::SetAnimatorState(const std::string& name, bool value) {
  if (m_Animator) m_Animator->SetBool(name, value);
  m_AnimationStateName = name;
  m_AnimationStateValue = value;
  RecalculateAnimator(false);
}

Engine::Camera* Character::PanelCamera() {
  CharSelectionRefactor* panel = CharSelectionRefactor::Instance().get();
  return panel ? panel->m_Camera.get() : nullptr;
}

// Subtracting the grab offset keeps the grabbed point under the finger: grabbed at (2, 1) with the
// character at (1.5, 0), the offset is (0.5, 1), and a finger at (5, 3) gives (4.5, 2). Without a
// camera the target is the present position, so nothing moves.
Engine::Vector3 Character::FingerTarget(Engine::Camera* camera, Engine::Vector3 mousePosition) const {
  if (!camera) return transform()->position();
  return camera->ScreenToWorldPoint(mousePosition) - m_StartDragOffset;
}

// Added to the drag target so that the panel's border is tested at the character's bottom; without
// a bottom the target itself is tested.
Engine::Vector3 Character::BottomCentre() {
  ObjectBottom* bottom = m_Bottom();
  return bottom ? bottom->m_Center : Engine::Vector3::zero;
}

void Character::ActionDown(Engine::Vector3 mousePosition) {
  InertableObject::ActionDown(mousePosition);
  // Also fills m_MountObjects with the worn items, which ActionUp needs to put them back on their
  // layer.
  SetLayerRecursively(gameObject(), kDraggedLayer);
  RecalculateAnimator(true);
  // On the floor the character follows at once; in the panel this starts false and ActionStay sets
  // it.
  m_MovedToGame = !m_InGUI;
  Engine::Camera* camera = m_InGUI ? PanelCamera() : Engine::Camera::main();
  if (camera) m_StartDragOffset = camera->ScreenToWorldPoint(mousePosition) - transform()->position();
  if (m_InGUI) {
    // The pick's lift measures by the main camera; in the panel the grab offset stays as taken.
    if (auto* lift = GetComponent<TweenStartDragOffset>()) lift->set_enabled(false);
    // In the panel DragAnimation does not run until the character has moved, so the routine raises
    // the drag layer instead.
    StartLayerWeight(1);
  }
}

void Character::ActionStay(Engine::Vector3 mousePosition) {
  if (!m_CanDrag) return;
  CharSelectionRefactor* panel = CharSelectionRefactor::Instance().get();
  InputProcess* inputs = Inputs();
  bool panelOpen = panel && panel->m_Opened;
  Engine::Vector3 target;
  if (m_InGUI) {
    target = FingerTarget(PanelCamera(), mousePosition);
    // Leaving is tested with the panel camera's target, before the panel hands the character over.
    if (panelOpen && inputs && !inputs->IsInGUIArea(target + BottomCentre(), true)) {
      panel->MoveCharactersToGame(this, mousePosition);
      m_MovedToGame = true;
      // The two cameras map the same finger to different world points, so the target is taken
      // again with the camera of the new place.
      target = FingerTarget(Engine::Camera::main(), mousePosition);
    }
  } else {
    InertableObject::ActionStay(mousePosition);
    target = FingerTarget(Engine::Camera::main(), mousePosition);
    if (panelOpen && inputs && inputs->IsInGUIArea(target + BottomCentre(), false)) {
      panel->MoveCharacterToGUI(this, mousePosition);
      panel->FindPosition(this, target);
      target = FingerTarget(PanelCamera(), mousePosition);
    }
  }
  if (m_MovedToGame) DragAnimation();
  // While the character rests in the panel only an upward pull starts it: from y 1.0 a target of
  // 1.08 is ignored and 1.15 is followed. After that m_MovedToGame stays true for this drag and
  // movement in every direction is followed.
  if (!m_MovedToGame && !(target.y - transform()->position().y > kLeavePanelRise)) return;
  m_MovedToGame = true;
  // Ordering passes the target through the selected layer of the floor; otherwise the raw target
  // is used.
  transform()->set_position(m_CanOrderWhileDragging ? GetOrderedPosition(target, ZLayer::Selected, m_PFloor) : target);
}

void Character::DragAnimation() {
  // Layer index 3 exists only when the animator has at least four layers.
  if (!m_Animator || m_Animator->layerCount() <= kDragLayer) return;
  // The swing is added only over the idle state or during a transition of the base layer; another
  // settled state is left undisturbed.
  if (!m_Animator->GetCurrentAnimatorStateInfo(kBaseLayer).IsName("Idle") && !m_Animator->IsInTransition(kBaseLayer))
    return;
  float dt = Engine::Time::deltaTime();
  // The exact comparison works because MoveTowards lands on its target instead of passing it.
  if (m_DragLayerWeight != 1) {
    m_DragLayerWeight = Engine::Mathf::MoveTowards(m_DragLayerWeight, 1, kDragLayerSpeed * dt);
    m_Animator->SetLayerWeight(kDragLayer, m_DragLayerWeight);
  }
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  InputProcess* inputs = Inputs();
  // A negative id becomes a huge unsigned number and fails the bounds test below, like an id whose
  // touch has ended. Without an input process touch 0 is used.
  auto index = static_cast<size_t>(inputs ? inputs->GetDraggID(gameObject()) : 0);
  if (index >= touches.size()) return;
  Engine::Vector2 movement = touches[index].deltaPosition;
  float horizontal = Engine::Mathf::Clamp(movement.x * kDragSampleScale, -1.0f, 1.0f);
  float vertical = Engine::Mathf::Clamp(movement.y * kDragSampleScale, -1.0f, 1.0f);
  m_HorizontalValues.Add(horizontal);
  m_VertivalValues.Add(vertical);
  // The newest sample picks the speed while the mean is the goal: at a frame time of 0.02 s a
  // sample of 0.5 allows a step of 0.1 towards the mean, and a sample of 0.2 a step of 0.04.
  auto rate = [](float sample) { return Engine::Mathf::Abs(sample) > kFastDragSample ? kFastDragRate : kSlowDragRate; };
  m_AnimationDragPower.x =
      Engine::Mathf::MoveTowards(m_AnimationDragPower.x, m_HorizontalValues.Mean(), rate(horizontal) * dt);
  m_AnimationDragPower.y =
      Engine::Mathf::MoveTowards(m_AnimationDragPower.y, m_VertivalValues.Mean(), rate(vertical) * dt);
  m_Animator->SetFloat("DragPowerHorizontal", m_AnimationDragPower.x);
  m_Animator->SetFloat("DragPowerVertical", m_AnimationDragPower.y);
}

void Character::StartLayerWeight(float target) {
  // Without the stop, a rise to 1 and a fade to 0 could pull against each other and neither would
  // reach its target.
  if (layerWeight_) StopRoutine(layerWeight_);
  layerWeight_ = StartRoutine(LayerWeight(target));
}

Engine::Routine Character::LayerWeight(float target) {
  Engine::Handle<Character> self(this);
  if (!m_Animator || m_Animator->layerCount() <= kDragLayer) {
    co_yield nullptr;
    co_return;
  }
  // Clears the old samples so that the next swing does not begin with the movement of the previous
  // drag.
  m_HorizontalValues.Zero();
  m_VertivalValues.Zero();
  // Starts from the animator's real weight, so an interrupted fade continues from where it stands
  // without a jump.
  m_DragLayerWeight = m_Animator->GetLayerWeight(kDragLayer);
  // From 1 to 0 with frames of 0.02 s the weight falls by 0.1 a frame, about ten frames in all. If
  // the weight is already at the target the loop is skipped, but the animator is still
  // re-evaluated below.
  while (m_DragLayerWeight != target) {
    float dt = Engine::Time::deltaTime();
    m_AnimationDragPower =
        Engine::Vector2::MoveTowards(m_AnimationDragPower, Engine::Vector2::zero, kDragPowerRest * dt);
    m_Animator->SetFloat("DragPowerHorizontal", m_AnimationDragPower.x);
    m_Animator->SetFloat("DragPowerVertical", m_AnimationDragPower.y);
    m_DragLayerWeight = Engine::Mathf::MoveTowards(m_DragLayerWeight, target, kDragLayerSpeed * dt);
    m_Animator->SetLayerWeight(kDragLayer, m_DragLayerWeight);
    co_yield nullptr;
    if (!self || !m_Animator) co_return;
  }
  // Leaves the animator one more frame at the final weight before it may be switched off.
  co_yield nullptr;
  if (!self) co_return;
  // After a fade to 0 this can put the animator to sleep; after a rise to 1 the drag layer's own
  // weight keeps it awake.
  RecalculateAnimator(false);
  co_yield nullptr;
}

void Character::ActionUp(Engine::Vector3 mousePosition) {
  StartLayerWeight(0);
  SetLayerRecursively(gameObject(), kIdleLayer);
  // Must follow the recursive change, which has just put the worn items on the idle layer with the
  // rest. The handle test skips items destroyed during the drag.
  for (const Engine::Handle<Engine::GameObject>& mounted : m_MountObjects)
    if (mounted) mounted->set_layer(kMountedLayer);
  // Emptied so that the next drop does not force items taken off since then back onto the mounted
  // layer.
  m_MountObjects.clear();
  // Sliding is allowed only when no Up event is close enough to take the drop. It is settled ahead
  // of the inherited ActionUp, and without sliding shoes m_CanSlide is left alone.
  if (m_SlidingShoes) m_CanSlide = !GetClosestEvent(EventsOf(ActionType::Up), false, false);
  InertableObject::ActionUp(mousePosition);
}

void Character::SetLayerRecursively(Engine::GameObject* object, int32_t layer) {
  if (!object) return;
  // Read before the change, since afterwards a worn item could no longer be told from the rest.
  int32_t old = object->layer();
  if (Relayerable(old)) {
    object->set_layer(layer);
    if (layer == kDraggedLayer && old == kMountedLayer) m_MountObjects.emplace_back(object);
  }
  Engine::Transform* tree = object->transform();
  // Goes on below an object whose own layer was kept, so its children are still examined.
  for (int32_t i = 0; i < tree->childCount(); ++i) SetLayerRecursively(tree->GetChild(i)->gameObject(), layer);
}

Engine::AudioClip* Character::ExpressionSound(ExpressionType type) {
  auto index = static_cast<size_t>(type);
  // The list order must follow the enum's values; a type beyond the end is an error, while a list
  // that yields no clip gives only a warning.
  if (index >= m_EmotionSound.size()) {
    Log::Error("Character: " + name() + " has no sound list for " + Support::EnumName(type));
    return nullptr;
  }
  Engine::AudioClip* clip = m_EmotionSound[index].GetSound();
  if (!clip) Log::Warning("no sound on " + name() + " type " + Support::EnumName(type));
  return clip;
}

void Character::ExpressionSoundAndReset(ExpressionType type) {
  if (type == ExpressionType::Neutral) return;
  Engine::AudioClip* clip = ExpressionSound(type);
  // Without a clip no reset is scheduled, so m_CurrentEmotion keeps its value until something else
  // changes it.
  if (!clip) return;
  if (SoundManager* sounds = Sounds()) m_SoundSource = sounds->CreateAudioShot(clip);
  // Timed by the clip's length even when no sound manager was there to play it.
  StartRoutine(ResetExpression(clip->length()));
}

void Character::PlayMouthState(ExpressionType type) {
  // The enumerator's name is used as the animator state's name, so renaming one requires renaming
  // the other.
  if (m_EmotionsPlayer) m_EmotionsPlayer->Play(Support::EnumName(type));
}

void Character::PlayFacialExpression(ExpressionType type, Engine::Color color) {
  // The old sound ends now, while the new expression begins only after the delay.
  StopSound();
  StartRoutine(DelayedExpression(type, color));
}

Engine::Routine Character::DelayedExpression(ExpressionType type, Engine::Color color) {
  Engine::Handle<Character> self(this);
  co_yield Engine::WaitForSeconds(kExpressionDelay);
  if (!self) co_return;
  m_CurrentEmotion = type;
  ExpressionSoundAndReset(type);
  PlayMouthState(type);
  if (type == ExpressionType::Eat) {
    EnableMouthParticles(color);
    Invoke("DisableMouthParticles", kEatingSeconds);
  }
}

void Character::PlayFacialExpressionFast(ExpressionType type, Engine::Color color) {
  StopSound();
  m_CurrentEmotion = type;
  ExpressionSoundAndReset(type);
  PlayMouthState(type);
  if (type == ExpressionType::Eat) StartRoutine(EatingParticles(color));
}

Engine::Routine Character::ResetExpression(float delay) {
  Engine::Handle<Character> self(this);
  co_yield Engine::WaitForSeconds(delay);
  if (!self) co_return;
  // A sound shorter than the eating time cuts the particles off with it: a 0.6 s clip ends them at
  // 0.6 s instead of 1 s.
  if (m_MouthParticle && m_MouthParticle->isEmitting()) m_MouthParticle->Stop();
  m_CurrentEmotion = ExpressionType::Neutral;
}

Engine::Routine Character::EatingParticles(Engine::Color color) {
  Engine::Handle<Character> self(this);
  EnableMouthParticles(color);
  co_yield Engine::WaitForSeconds(kEatingSeconds);
  if (!self) co_return;
  DisableMouthParticles();
}

void Character::StopSound() {
  if (m_SoundSource) Engine::Object::Destroy(m_SoundSource.get());
  // Cleared here so that IsPlayingSound turns false at once, whenever the object itself goes.
  m_SoundSource = nullptr;
}

void Character::EnableMouthParticles(Engine::Color color) {
  if (!m_MouthParticle) return;
  // A zero colour leaves the start colour of the previous use in place.
  if (!IsZero(color)) m_MouthParticle->main.startColor = Engine::MinMaxGradient(color);
  m_MouthParticle->Play();
}

void Character::DisableMouthParticles() {
  if (m_MouthParticle) m_MouthParticle->Stop();
}

void Character::CloseEyesOneTime() { StartRoutine(ClosedEyes()); }

Engine::Routine Character::ClosedEyes() {
  Engine::Handle<Character> self(this);
  CloseEyes();
  co_yield Engine::WaitForSeconds(kClosedEyesSeconds);
  if (!self) co_return;
  OpenEyes();
}

void Character::CloseEyes() {
  // "Close" is a bool, so the eyes stay shut until OpenEyes clears it.
  if (Engine::Animator* eyes = EyesAnimator()) eyes->SetBool("Close", true);
}

void Character::OpenEyes() {
  if (Engine::Animator* eyes = EyesAnimator()) eyes->SetBool("Close", false);
}

void Character::JumpSound(int32_t /*index*/) {
  if (SoundManager* sounds = Sounds())
    sounds->PlayOneShot(Engine::Random::value() > 0.5f ? SoundType::Trampoline : SoundType::Trampoline2);
}

// The garment ids visited here are what ApplyClothes paints from in Start. m_Logos is visited as
// well, but Start replaces it with the template's part.
void Character::VisitFields(Engine::FieldVisitor& v) {
  InertableObject::VisitFields(v);
  v("m_InGUI", m_InGUI);
  v("m_LowerPart", m_LowerPart);
  v("m_UpperPart", m_UpperPart);
  v("m_SlidingShoes", m_SlidingShoes);
  v("m_Logos", m_Logos);
  v("m_LastLogosID", m_LastLogosID);
  v("m_MouthSprites", m_MouthSprites);
  v("m_EmotionSound", m_EmotionSound);
  v("m_SinginAnimationIndex", m_SinginAnimationIndex);
  v("m_JumpinAnimationIndex", m_JumpinAnimationIndex);
  v("m_SingingVoice", m_SingingVoice);
  v("m_HasFullBody", m_HasFullBody);
  v("m_ClothesUpperID", m_ClothesUpperID);
  v("m_ClothesLowerID", m_ClothesLowerID);
}
