/*
 * Moves the two sticks between the drums and a player's hands. OnSnapped places them in the hands
 * and OnReleased returns them to kStickRest under the drums, whether or not they were taken. Both
 * let the base instrument act before they touch the sticks.
 */
#include "game/props/Drums2.hpp"

#include "engine/console/Console.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/props/PoseInHand.hpp"

namespace {

void PutBack(Engine::Transform* stick, Engine::Transform* drums) {
  if (!stick) return;
  PoseInHand(*stick, drums, {Drums2::kStickRest, Engine::Vector3::zero, Engine::Vector3::one});
}

}  // namespace

void Drums2::Start() {
  PushOutInstrument::Start();
  // A stick that is already set is kept; the search by name fills in only a missing one.
  if (!m_Stick1) m_Stick1 = transform()->Find(kStick1);
  if (!m_Stick2) m_Stick2 = transform()->Find(kStick2);
}

void Drums2::OnSnapped(Engine::GameObject* g) {
  PushOutInstrument::OnSnapped(g);
  auto* player = g ? g->GetComponent<Character>() : nullptr;
  // A character whose body trigger holds a mounted object gets no sticks, while one without a body
  // trigger does.
  if (!player || (player->m_BodyTrigger && player->m_BodyTrigger->m_MountedObject)) return;
  Engine::Transform* body = player->transform();
  if (m_Stick1) PoseInHand(*m_Stick1, body->Find(Character::kLeftHand), m_Stick1Transform);
  if (m_Stick2) PoseInHand(*m_Stick2, body->Find(Character::kRightHand), m_Stick2Transform);
}

void Drums2::OnReleased(Engine::GameObject* g) {
  Engine::Console::Log("On released ");
  PushOutInstrument::OnReleased(g);
  PutBack(m_Stick1.get(), transform());
  PutBack(m_Stick2.get(), transform());
}

void Drums2::VisitFields(Engine::FieldVisitor& v) {
  PushOutInstrument::VisitFields(v);
  v("m_Stick1Transform", m_Stick1Transform);
  v("m_Stick2Transform", m_Stick2Transform);
}
