/*
 * Keeps a list of objects that the trigger events fill and empty, and moves its entries along x
 * once per frame. The same list decides the life of the belt sound: the first entry that moves
 * starts it, and an empty list ends it.
 */
#include "game/TriggerDrag.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/GameEffects.hpp"
#include "game/MountRefactor.hpp"
#include "game/MovingObject.hpp"

void TriggerDrag::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* moving = other ? other->GetComponent<MovingObject>() : nullptr;
  // Holding and mounting are tested at entry only; a change in either later does not take the
  // object off the list.
  if (!moving || moving->m_IsHolding || !moving->m_CanBeDraggingByTriggers) return;
  if (auto* mount = other->GetComponent<MountRefactor>(); mount && mount->m_IsMounted) return;
  m_DraggingObjects.emplace_back(moving);
}

void TriggerDrag::OnTriggerExit2D(Engine::Collider2D* other) {
  auto* moving = other ? other->GetComponent<MovingObject>() : nullptr;
  if (!moving || !moving->m_CanBeDraggingByTriggers) return;
  auto listed = std::find(m_DraggingObjects.begin(), m_DraggingObjects.end(), Engine::Handle<MovingObject>(moving));
  // One exit removes one entry, so an object that entered with two colliders stays listed until
  // both have left.
  if (listed != m_DraggingObjects.end()) m_DraggingObjects.erase(listed);
}

void TriggerDrag::Update() {
  // An object destroyed on the belt never leaves the trigger; without this the belt would sound on.
  std::erase_if(m_DraggingObjects, [](const Engine::Handle<MovingObject>& h) { return !h; });
  // The sign gives the way: at -1 and a frame of 0.02 s the step is -0.02, towards smaller x.
  float step = m_Direction * Engine::Time::deltaTime();
  for (const Engine::Handle<MovingObject>& moving : m_DraggingObjects) {
    // Such an object keeps its place in the list, so it moves on once the flag is cleared, and a
    // sound already running is not stopped.
    if (moving->m_IsDraggable) continue;
    Engine::Transform* t = moving->transform();
    t->set_position(t->position() + Engine::Vector3(step, 0, 0));
    // One sound serves the whole belt. When its object is gone the handle reads as empty, and the
    // next moving entry creates another.
    if (!m_Source) m_Source = CreateGameAudioShot(SoundType::CashSlide);
  }
  if (m_DraggingObjects.empty() && m_Source) {
    Engine::Object::Destroy(m_Source.get());
    m_Source = {};
  }
}

void TriggerDrag::VisitFields(Engine::FieldVisitor& v) {
  v("m_Source", m_Source);
  v("m_Direction", m_Direction);
  v("m_DraggingObjects", m_DraggingObjects);
}
