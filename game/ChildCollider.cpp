/*
 * Relays touches from a child's collider to the interactive components listed in m_Parent, which
 * Start fills when a template left it empty; all four actions go through Forward.
 */
#include "game/ChildCollider.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void ChildCollider::Start() {
  // A preset list is kept as it is. Otherwise the immediate parent alone is searched, and without
  // a parent the list stays empty and touches have no effect.
  if (m_Parent.empty())
    if (Engine::Transform* parent = transform()->parent())
      for (InteractableObject* target : parent->gameObject()->GetComponents<InteractableObject>())
        m_Parent.emplace_back(target);
  InteractableObject::Start();
}

template <class Action>
void ChildCollider::Forward(Action action) {
  // A copy, so that an action that changes the targets does not end the walk.
  std::vector<Engine::Handle<InteractableObject>> targets = m_Parent;
  for (const Engine::Handle<InteractableObject>& target : targets)
    if (target) action(*target);
}

void ChildCollider::ActionDown(Engine::Vector3 mousePosition) {
  Forward([mousePosition](InteractableObject& target) { target.ActionDown(mousePosition); });
}

void ChildCollider::ActionUp(Engine::Vector3 mousePosition) {
  Forward([mousePosition](InteractableObject& target) { target.ActionUp(mousePosition); });
}

void ChildCollider::ActionStay(Engine::Vector3 mousePosition) {
  Forward([mousePosition](InteractableObject& target) { target.ActionStay(mousePosition); });
}

void ChildCollider::ActionClick(Engine::Vector3 mousePosition) {
  Forward([mousePosition](InteractableObject& target) { target.ActionClick(mousePosition); });
}

void ChildCollider::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Parent", m_Parent);
}
