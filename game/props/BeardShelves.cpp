/*
 * Keeps a busy flag for each place and a queue of beards without one. AddBeard queues a beard and
 * tries AddBeardToShelf, which takes it off the queue on success. BeardShelf reports places filled
 * or freed through SetShelfBusy, and a freed place draws from the queue again.
 */
#include "game/props/BeardShelves.hpp"

#include <algorithm>
#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/props/BeardShelf.hpp"

void BeardShelves::Start() {
  m_Positions.clear();
  for (int i = 1; i <= kPlaceCount; ++i) {
    std::string name = std::string(kPlaceName) + std::to_string(i);
    if (Engine::Transform* place = transform()->Find(name))
      m_Positions.emplace_back(place, true);
    else
      Log::Error("BeardShelves: there is no place " + name + " under " + gameObject()->name());
  }
}

void BeardShelves::AddBeard(Engine::GameObject* beard) {
  if (!beard) return;
  m_Beards.emplace_back(beard);
  // On failure the beard stays in the queue, hidden until AddBeardToShelf shows it.
  if (!AddBeardToShelf(beard)) beard->SetActive(false);
}

bool BeardShelves::AddBeardToShelf(Engine::GameObject* beard) {
  auto free = std::find_if(m_Positions.begin(), m_Positions.end(),
                           [](const auto& position) { return position.first && !position.second; });
  if (!beard || free == m_Positions.end()) return false;
  Engine::Transform* place = free->first.get();
  beard->transform()->SetParent(place);
  // Set after parenting and as a world position, so the place's own rotation and scale don't alter
  // the offset.
  beard->transform()->set_position(place->position() + kBeardOffset);
  std::erase_if(m_Beards, [beard](const Engine::Handle<Engine::GameObject>& b) { return !b || b.get() == beard; });
  free->second = true;
  if (auto* shelf = place->GetComponent<BeardShelf>()) shelf->currentBeard = beard;
  beard->SetActive(true);
  return true;
}

void BeardShelves::SetShelfBusy(Engine::Transform* place, bool busy) {
  for (auto& position : m_Positions)
    if (position.first.get() == place) position.second = busy;
  // With all seven places busy and two beards waiting, freeing one place lays the older beard
  // there; the next attempt finds no place and the younger keeps waiting.
  if (busy) return;
  while (!m_Beards.empty()) {
    // A copy, not a reference: AddBeardToShelf erases this entry from m_Beards while the handle is
    // still in use.
    Engine::Handle<Engine::GameObject> oldest = m_Beards.front();
    if (!oldest) {
      m_Beards.erase(m_Beards.begin());
      continue;
    }
    if (!AddBeardToShelf(oldest.get())) break;
  }
}
