/*
 * Uses the ray's own active state as the switch, with no separate flag: Toggle inverts it and
 * gives the sweep the same value, so the two stay in step. Start and each tap go through Toggle.
 */
#include "game/props/LightsClick.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void LightsClick::Start() {
  OrderedObject::Start();
  if (m_Light && m_Light->transform()->childCount() > 0) m_Ray = m_Light->transform()->GetChild(0)->gameObject();
  Toggle(false);
}

void LightsClick::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  Toggle(true);
}

void LightsClick::Toggle(bool withSound) {
  // Without a light, or with a light that has no child, a tap gives neither ray nor sound.
  if (!m_Ray) return;
  bool shining = !m_Ray->activeSelf();
  m_Ray->SetActive(shining);
  if (auto* sweep = m_Light ? m_Light->GetComponent<TweenRotation>() : nullptr) sweep->set_enabled(shining);
  if (withSound) PlayGameSound(shining ? SoundType::Light2On : SoundType::Light2Off);
}

void LightsClick::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Light", m_Light);
}
