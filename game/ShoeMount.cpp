/*
 * Moves the two shoes of a pair between the pair's own object and a wearer's legs. Initialize
 * records the rest poses, ApplyMountVisual hangs the shoes on the legs held by a ShoeTrigger and
 * passes the slide settings to the wearer, and ResetVisual brings the shoes home. The rest poses
 * must be taken before the first mount, so Start, ApplyMountVisual and ShoeTrigger's start each
 * check m_Initialized, and whichever runs first does the work.
 */
#include "game/ShoeMount.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/Character.hpp"
#include "game/GameEffects.hpp"
#include "game/ShoeTrigger.hpp"

namespace {

// The pose is set after SetParent because its values are local to the new parent. With a null
// parent the shoe stays where it hangs and the pose applies there.
void Place(Engine::Transform* shoe, Engine::Transform* parent, Engine::Vector3 position, Engine::Vector3 rotation,
           Engine::Vector3 scale) {
  if (!shoe) return;
  if (parent) shoe->SetParent(parent);
  shoe->set_localPosition(position);
  shoe->set_localEulerAngles(rotation);
  shoe->set_localScale(scale);
}

}  // namespace

void ShoeMount::Start() {
  MountRefactor::Start();
  if (!m_Initialized) Initialize();
}

// Must not run while the shoes are on the legs: Find looks beneath the pair, so both handles would
// become null and ResetVisual could not fetch the shoes back.
void ShoeMount::Initialize() {
  const Engine::Vector3 scale(kCharacterScale, kCharacterScale, kCharacterScale);
  m_InitScale = scale;
  m_LeftShoe = transform()->Find("Left");
  m_RightShoe = transform()->Find("Right");
  if (m_LeftShoe) {
    m_LeftStartPosition = m_LeftShoe->localPosition();
    m_LeftStartRotation = m_LeftShoe->localEulerAngles();
  }
  if (m_RightShoe) {
    m_RightStartPosition = m_RightShoe->localPosition();
    m_RightStartRotation = m_RightShoe->localEulerAngles();
  }
  m_LeftStartScale = m_RightStartScale = scale;
  m_Initialized = true;
}

void ShoeMount::ApplyMountVisual(CharacterTrigger* trigger) {
  MountRefactor::ApplyMountVisual(trigger);
  EnableDraggingByTriggers(false);
  if (!m_Initialized) Initialize();
  if (Character* wearer = trigger ? trigger->m_Parent.get() : nullptr) {
    wearer->m_DragPower = 0;
    wearer->m_DragPowerList.clear();
    // Assigned even when m_EnableSlide is false, so a plain pair also ends sliding that was on
    // before.
    wearer->m_CanSlide = wearer->m_SlidingShoes = m_EnableSlide;
    if (wearer->m_Source) wearer->m_Source->clip = m_SlideSound.get();
  }
  for (Engine::Collider2D* collider : GetComponents<Engine::Collider2D>()) collider->set_enabled(false);
  // A trigger of another kind yields no legs; the shoes then take their worn pose under their
  // present parent.
  auto* shoes = dynamic_cast<ShoeTrigger*>(trigger);
  Place(m_LeftShoe.get(), shoes ? shoes->m_LeftLeg.get() : nullptr, m_LeftPosition, m_LeftRotation, m_LeftScale);
  Place(m_RightShoe.get(), shoes ? shoes->m_RightLeg.get() : nullptr, m_RightPosition, m_RightRotation, m_RightScale);
  if (m_DeactivationObject) m_DeactivationObject->SetActive(false);
  // A wear that finds the flag false only raises it, so the effects begin with the next wear.
  if (m_EnableParticles) {
    PlayGameSound(SoundType::WearClothes);
    ShowGameParticle(ParticleType::ClothesWear, transform()->position() + Engine::Vector3(0, -0.4f, -1),
                     kParticleSeconds);
  } else {
    m_EnableParticles = true;
  }
  if (shoes) shoes->m_CurrentShoe = this;
}

void ShoeMount::ResetVisual(CharacterTrigger* trigger) {
  MountRefactor::ResetVisual(trigger);
  EnableDraggingByTriggers(true);
  if (auto* collider = GetComponent<Engine::Collider2D>()) collider->set_enabled(true);
  if (Character* wearer = trigger ? trigger->m_Parent.get() : nullptr)
    wearer->m_CanSlide = wearer->m_SlidingShoes = false;
  Place(m_LeftShoe.get(), transform(), m_LeftStartPosition, m_LeftStartRotation, m_LeftStartScale);
  Place(m_RightShoe.get(), transform(), m_RightStartPosition, m_RightStartRotation, m_RightStartScale);
  transform()->set_localEulerAngles(Engine::Vector3::zero);
  if (m_DeactivationObject) m_DeactivationObject->SetActive(true);
  m_IsMounted = false;
  // The drop is in world space from the pair's present place: y 2 becomes 1.4, and a second reset
  // would lower it again.
  transform()->set_position(transform()->position() - Engine::Vector3(0, kDropAfterRemoval, 0));
}

void ShoeMount::VisitFields(Engine::FieldVisitor& v) {
  MountRefactor::VisitFields(v);
  v("m_Initialized", m_Initialized);
  v("m_LeftPosition", m_LeftPosition);
  v("m_LeftRotation", m_LeftRotation);
  v("m_LeftScale", m_LeftScale);
  v("m_RightPosition", m_RightPosition);
  v("m_RightRotation", m_RightRotation);
  v("m_RightScale", m_RightScale);
  v("m_DeactivationObject", m_DeactivationObject);
  v("m_EnableSlide", m_EnableSlide);
  v("m_SlideSound", m_SlideSound);
  v("m_EnableParticles", m_EnableParticles);
}
