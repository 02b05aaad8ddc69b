#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class GameObject;
}

// A shelf's count of the items taken from it: beyond m_MaxCount the oldest taken item is destroyed,
// wherever it is. Main thread only.
class ObjectInstanceLimiter : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ObjectInstanceLimiter";

  int32_t m_MaxCount = 10;
  // The taken items, oldest first.
  std::vector<Engine::Handle<Engine::GameObject>> m_FruitList;

  // Drops the items already gone, appends g, then destroys and drops the oldest while more than
  // m_MaxCount remain; so an item destroyed elsewhere never makes another vanish.
  void AddInstance(Engine::GameObject* g);

  void VisitFields(Engine::FieldVisitor& v) override;
};
