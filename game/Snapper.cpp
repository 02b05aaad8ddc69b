/*
 * Readies an object for slots by changing its gravity component before the base start; an object
 * without a GravityObject just gets the base start.
 */
#include "game/Snapper.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/GravityObject.hpp"
#include "game/SnapperHolder.hpp"

void Snapper::Start() {
  if (auto* gravity = GetComponent<GravityObject>()) gravity->m_AutoDestructExtraEvent = false;
  OrderedObject::Start();
}

void Snapper::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Parent", m_Parent);
  v("m_Offset", m_Offset);
  v("m_InTriggerCount", m_InTriggerCount);
}
