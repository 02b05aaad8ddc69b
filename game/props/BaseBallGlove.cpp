/*
 * Records the hand and the mounted state, then flips signs in the stored rotation, scale and
 * position according to the hand object's name.
 */
#include "game/props/BaseBallGlove.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/CharacterTrigger.hpp"

void BaseBallGlove::ApplyMountVisual(CharacterTrigger* trigger) {
  m_Trigger = trigger;
  m_IsMounted = true;
  Engine::Vector3 r = m_Rotation, s = m_Scale, p = m_Position;
  Engine::Transform* t = transform();
  // Without a trigger the other hand's pose applies. A rotation z of 30 and scale (1, 1, 1) stay
  // 30 and become (−1, −1, 1) on the left hand, but −30 and (1, −1, 1) otherwise.
  if (trigger && trigger->gameObject()->name() == kLeftHand) {
    t->set_localEulerAngles(r);
    t->set_localScale({-s.x, -s.y, s.z});
    t->set_localPosition({-p.x, -p.y, -p.z});
  } else {
    t->set_localEulerAngles({r.x, r.y, -r.z});
    t->set_localScale({s.x, -s.y, s.z});
    t->set_localPosition({p.x, -p.y, -p.z});
  }
}
