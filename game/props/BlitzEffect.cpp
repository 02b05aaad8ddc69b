/*
 * Looks up the colour tween once and replays it on request; without a tween Blitz does nothing.
 */
#include "game/props/BlitzEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/TweenTextColor.hpp"

void BlitzEffect::Start() {
  // A tween that is already set is kept.
  if (m_Tween) return;
  if (Engine::Transform* white = transform()->Find("White")) m_Tween = white->GetComponent<TweenTextColor>();
}

void BlitzEffect::Blitz() {
  if (!m_Tween) return;
  m_Tween->gameObject()->SetActive(true);
  // Rewinding makes a flash requested during another start over.
  m_Tween->ResetToBeginning();
  m_Tween->set_enabled(true);
}

void BlitzEffect::VisitFields(Engine::FieldVisitor& v) { v("m_Tween", m_Tween); }
