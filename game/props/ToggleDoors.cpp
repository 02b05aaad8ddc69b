/*
 * Flips the doors' state at each touch and replays one rotation tween between two fixed ends,
 * reversed for the other direction. Sound and state change even without a tween.
 */
#include "game/props/ToggleDoors.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/GameEffects.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void ToggleDoors::Start() {
  OrderedObject::Start();
  if (!m_OpenTween) m_OpenTween = GetComponent<TweenRotation>();
}

void ToggleDoors::ActionDown(Engine::Vector3 mousePosition) {
  // Flipped first, as ToggleDoor takes the new state: from the initial true, the first touch
  // passes false and turns the doors to m_OpenRotation.
  m_IsOpened = !m_IsOpened;
  ToggleDoor(m_IsOpened);
  InteractableObject::ActionClick(mousePosition);
}

void ToggleDoors::ToggleDoor(bool open) {
  TweenRotation* tween = m_OpenTween.get();
  if (open) {
    if (tween) {
      tween->from = m_OpenRotation;
      tween->to = Engine::Vector3::zero;
    }
    PlayGameSound(SoundType::Doors1);
  } else {
    if (tween) {
      tween->from = Engine::Vector3::zero;
      tween->to = m_OpenRotation;
    }
    PlayGameSound(SoundType::Doors2);
  }
  if (!tween) return;
  // Puts the tween back at its new from end before it runs.
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

void ToggleDoors::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_OpenRotation", m_OpenRotation);
  v("m_IsOpened", m_IsOpened);
  v("m_OpenTween", m_OpenTween);
}
