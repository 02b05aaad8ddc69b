/*
 * Flips one flag per tap and derives the rest from it: the ground collider, the direction of the
 * tween and the choice of sound. The flag changes first, so each later step reads the new state.
 * The collider switches at once, while the scale is still on its way.
 */
#include "game/props/Curtains.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "packages/propertytween/TweenScale.hpp"

void Curtains::Start() {
  InteractableObject::Start();
  if (!m_Source) m_Source = GetComponent<Engine::AudioSource>();
  if (!m_Tween) m_Tween = GetComponent<TweenScale>();
  if (m_GroundCollider) m_GroundCollider->SetActive(false);
}

void Curtains::ActionClick(Engine::Vector3 mousePosition) {
  m_IsShrinked = !m_IsShrinked;
  if (m_GroundCollider) m_GroundCollider->SetActive(m_IsShrinked);
  ToggleScale(m_IsShrinked);
  InteractableObject::ActionClick(mousePosition);
  if (m_Source) m_Source->PlayOneShot(m_IsShrinked ? m_OpenSound.get() : m_CloseSound.get());
}

void Curtains::ToggleScale(bool shrinked) {
  if (!m_Tween) return;
  // Both ends are set on each call, so a tap in the middle of a tween starts from the full end
  // scale, not from the scale reached so far.
  m_Tween->from = shrinked ? Engine::Vector3::one : m_ShrinkedScale;
  m_Tween->to = shrinked ? m_ShrinkedScale : Engine::Vector3::one;
  m_Tween->ResetToBeginning();
  m_Tween->set_enabled(true);
}

void Curtains::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_OpenSound", m_OpenSound);
  v("m_CloseSound", m_CloseSound);
  v("m_Source", m_Source);
  v("m_IsShrinked", m_IsShrinked);
  v("m_Tween", m_Tween);
  v("m_ShrinkedScale", m_ShrinkedScale);
  v("m_GroundCollider", m_GroundCollider);
}
