/*
 * Keeps a first-in, first-out list of live items and destroys from its front whatever exceeds the
 * limit.
 */
#include "game/props/ObjectInstanceLimiter.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

void ObjectInstanceLimiter::AddInstance(Engine::GameObject* g) {
  std::erase_if(m_FruitList, [](const Engine::Handle<Engine::GameObject>& item) { return !item.get(); });
  m_FruitList.emplace_back(g);
  // A negative limit counts as 0, and then even the item just added is destroyed. With limit 2 and
  // three live items, only the first goes.
  while (static_cast<int32_t>(m_FruitList.size()) > std::max(m_MaxCount, 0)) {
    Engine::GameObject* oldest = m_FruitList.front().get();
    m_FruitList.erase(m_FruitList.begin());
    Engine::Object::Destroy(oldest);
  }
}

void ObjectInstanceLimiter::VisitFields(Engine::FieldVisitor& v) {
  v("m_MaxCount", m_MaxCount);
  v("m_FruitList", m_FruitList);
}
