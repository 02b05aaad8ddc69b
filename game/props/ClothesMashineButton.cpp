/*
 * Gives the machine's buttons a shared cycle of pressing in, working and moving back; derived
 * classes supply Work, which runs on each release. Start records the resting place and finds the
 * logo display beside the button.
 */
#include "game/props/ClothesMashineButton.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/ClothesMashineLogos.hpp"

Engine::Transform* ClothesMashineButton::Sibling(std::string_view name) const {
  // A button without a parent has no siblings to search.
  Engine::Transform* parent = transform()->parent();
  return parent ? parent->Find(name) : nullptr;
}

void ClothesMashineButton::Start() {
  InteractableObject::Start();
  // Taken before any press, since a later reading could give the pressed-in position.
  m_OffPosition = transform()->localPosition();
  if (Engine::Transform* logos = Sibling(kLogos)) m_Logos = logos->GetComponent<ClothesMashineLogos>();
}

void ClothesMashineButton::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  transform()->set_localPosition(m_OnPosition);
}

void ClothesMashineButton::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  Work();
  transform()->set_localPosition(m_OffPosition);
}

void ClothesMashineButton::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_OffPosition", m_OffPosition);
  v("m_OnPosition", m_OnPosition);
  v("m_Logos", m_Logos);
}
