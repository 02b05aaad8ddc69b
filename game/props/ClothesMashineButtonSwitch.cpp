/*
 * Plays the button's sound and shifts the logo display by a signed step, leaving out the shift
 * without a display.
 */
#include "game/props/ClothesMashineButtonSwitch.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/GameEffects.hpp"

void ClothesMashineButtonSwitch::SwitchIcon() {
  PlayGameSound(m_Sound);
  if (m_Logos) m_Logos->SwitchLogo(m_Step);
}

void ClothesMashineButtonSwitch::VisitFields(Engine::FieldVisitor& v) {
  ClothesMashineButton::VisitFields(v);
  v("m_Sound", m_Sound);
  v("m_Step", m_Step);
}
