/*
 * Fits glasses to a face in two steps: SetParent hangs them under "Eyes", then ApplyMountVisual
 * climbs from there to the head to find "EyesOpen". The parent must therefore be set first for the
 * height to match the eyes.
 */
#include "game/GlassesMount.hpp"

#include "engine/core/Transform.hpp"

void GlassesMount::SetParent(Engine::Transform* t) {
  if (Engine::Transform* eyes = t ? t->Find("Eyes") : nullptr) transform()->SetParent(eyes);
}

void GlassesMount::ApplyMountVisual(CharacterTrigger* /*trigger*/) {
  m_IsMounted = true;
  Engine::Transform* own = transform();
  own->set_localEulerAngles(m_Rotation);
  own->set_localScale(m_Scale);
  Engine::Transform* eyes = own->parent();
  Engine::Transform* head = eyes ? eyes->parent() : nullptr;
  Engine::Transform* open = head ? head->Find("EyesOpen") : nullptr;
  // If any step of the climb fails, the height comes from m_Position.y.
  own->set_localPosition({m_Position.x, open ? open->localPosition().y : m_Position.y, m_Position.z});
  EnableColliders(false);
}
