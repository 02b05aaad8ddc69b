/*
 * Lays a fixed local pose over the reversed arms-up visual for one hand only.
 */
#include "game/CustomArmsUpMount.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/CharacterTrigger.hpp"

void CustomArmsUpMount::ApplyMountVisual(CharacterTrigger* trigger) {
  ApplyReversedMountVisual(trigger);
  // With no trigger or another hand, the reversed visual stands as it is. The pose is written
  // after it so that the m_C values are the ones that remain.
  if (!trigger || trigger->m_HandLayer != CharacterTrigger::kRightHandLayer) return;
  Engine::Transform* own = transform();
  own->set_localEulerAngles(m_CRotation);
  own->set_localScale(m_CScale);
  own->set_localPosition(m_CPosition);
  Log::Debug("rotate");
}

void CustomArmsUpMount::VisitFields(Engine::FieldVisitor& v) {
  ArmsUpMount::VisitFields(v);
  v("m_CPosition", m_CPosition);
  v("m_CRotation", m_CRotation);
  v("m_CScale", m_CScale);
}
