#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The beard shelf of the salon: seven places, each holding one beard. A shaved beard takes the first
// free place in order; while every place is busy it waits hidden, and a place that frees takes the
// oldest waiting beard. Main thread only.
class BeardShelves : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BeardShelves";

  static constexpr int kPlaceCount = 7;
  static constexpr std::string_view kPlaceName = "ShelfMustashes";
  // Where a beard lies from its place's position.
  static constexpr Engine::Vector3 kBeardOffset{-0.2f, 0.2f, 0};

  // The places in order 1 to 7, each with its busy flag.
  std::vector<std::pair<Engine::Handle<Engine::Transform>, bool>> m_Positions;
  // The beards waiting for a place, oldest first.
  std::vector<Engine::Handle<Engine::GameObject>> m_Beards;

  // Enters the children "ShelfMustashes1" to "ShelfMustashes7" in order, all busy (the scene lays a
  // beard on each); a missing one is logged and left out.
  void Start() override;
  // Queues the beard and places it; hidden while no place is free.
  void AddBeard(Engine::GameObject* beard);
  // Lays the beard on the first free place (parented, at its position + kBeardOffset, shown, out of
  // the queue, the place busy and its currentBeard); false when every place is busy.
  bool AddBeardToShelf(Engine::GameObject* beard);
  // Sets the place's flag; a freed place takes waiting beards, oldest first, while places are free.
  void SetShelfBusy(Engine::Transform* place, bool busy);
};
