/*
 * Makes the pressed object the taken item and puts a fresh copy in its place. LeaveCopy copies
 * first and changes the item afterwards, so the copy keeps the untouched state; m_Dublicated makes
 * this happen once per item.
 */
#include "game/props/ObjectInstanceCreator.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/GravityObject.hpp"
#include "game/MovingObject.hpp"
#include "game/props/ObjectInstanceLimiter.hpp"

void ObjectInstanceCreator::ActionDown(Engine::Vector3 mousePosition) {
  if (!m_Dublicated) CreateInstance();
  InteractableObject::ActionDown(mousePosition);
}

void ObjectInstanceCreator::CreateInstance() { LeaveCopy(); }

Engine::GameObject* ObjectInstanceCreator::LeaveCopy() {
  Engine::GameObject* item = gameObject();
  Engine::Transform* own = transform();
  Engine::GameObject* copy = Engine::Instantiate(item, own->position(), own->rotation(), own->parent());
  copy->set_name(item->name());
  for (MovingObject* moving : copy->GetComponents<MovingObject>()) moving->m_IsDraggable = false;
  // Comes after the copying, so the copy keeps the rotation of the shelf item.
  if (m_ResetRotation) own->set_localRotation(Engine::Quaternion::identity);
  if (!m_Parent.get() && own->parent()) m_Parent = own->parent()->GetComponent<ObjectInstanceLimiter>();
  // Only the taken item is counted; the waiting copy is not, so the limiter does not destroy it.
  if (auto* limiter = m_Parent.get()) limiter->AddInstance(item);
  // Set after the copying: the copy still has false and leaves a copy of its own when taken.
  m_Dublicated = true;
  EnableOrder(true);
  if (auto* gravity = GetComponent<GravityObject>()) gravity->EnableGravity(true);
  return copy;
}

void ObjectInstanceCreator::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_ResetRotation", m_ResetRotation);
  v("m_Dublicated", m_Dublicated);
  v("m_Parent", m_Parent);
}
