/*
 * Resolves the type name through the current World's registry, then asks the object for a
 * component of the type found.
 */
#include "game/ComponentByName.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

Engine::Component* FindComponentByName(const Engine::GameObject* g, std::string_view typeName) {
  if (!g) return nullptr;
  const Engine::ComponentType* type = Engine::World::current().registry().Find(typeName);
  return type ? g->GetComponent(*type) : nullptr;
}
