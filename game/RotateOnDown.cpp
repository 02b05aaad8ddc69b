/*
 * Swaps the object between two local poses on touch and release; the pose to return to is read
 * once in Start, so a later turn made elsewhere is not restored.
 */
#include "game/RotateOnDown.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"

void RotateOnDown::Start() {
  OrderedObject::Start();
  if (m_RotateBack) m_InitRotation = transform()->localEulerAngles();
}

void RotateOnDown::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  transform()->set_localEulerAngles(m_Rotation);
}

void RotateOnDown::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  // An Up event within reach keeps the touched pose, leaving the object as its target receives it.
  if (!m_RotateBack || GetClosestEvent(EventsOf(ActionType::Up), false, false)) return;
  transform()->set_localEulerAngles(m_InitRotation);
  Log::Debug("Init rotation");
}

void RotateOnDown::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_InitRotation", m_InitRotation);
  v("m_RotateBack", m_RotateBack);
  v("m_Rotation", m_Rotation);
}
