/*
 * Supplies the leg transforms that ShoeMount hangs shoes on, and places a removed pair directly,
 * with no tween. Start finds the legs and readies a preset pair first, so both are available to
 * the base start.
 */
#include "game/ShoeTrigger.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/App.hpp"
#include "game/Character.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ShoeMount.hpp"
#include "game/Zorder.hpp"

void ShoeTrigger::Start() {
  Character* character = m_Parent ? m_Parent.get() : GetComponentInParent<Character>();
  if (character) {
    m_LeftLeg = character->transform()->Find(kLeftLegPath);
    m_RightLeg = character->transform()->Find(kRightLegPath);
  }
  if (auto* preset = dynamic_cast<ShoeMount*>(m_MountedObject.get()); preset && !preset->m_Initialized)
    preset->Initialize();
  CharacterTrigger::Start();
}

void ShoeTrigger::TweenMountDown(Engine::GameObject* object, Engine::Vector3 /*offset*/) {
  if (!object) return;
  auto* bottom = object->GetComponent<ObjectBottom>();
  // Subtracting the centre puts the object's bottom, not its origin, at the target: a trigger at y
  // 1 and a centre of y -0.5 give 1 - 0.3 + 0.5 = 1.2.
  Engine::Vector3 place =
      transform()->position() - Engine::Vector3(0, kBelowFeet, 0) - (bottom ? bottom->m_Center : Engine::Vector3::zero);
  App* app = App::Instance().get();
  if (app && app->m_Zorder) place = app->m_Zorder->GetOrderedPosition(place, 0, CharacterFloor());
  object->transform()->set_position(place);
}
