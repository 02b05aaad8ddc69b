/*
 * Maps names to component types and types to their execution order and stored name. Register fills
 * all three maps, and the lookups fall back to a default for types it has not seen.
 */
#include "engine/core/ComponentRegistry.hpp"

#include <algorithm>

#include "engine/core/Errors.hpp"
#include "engine/core/World.hpp"

namespace Engine {

ComponentRegistry& ComponentRegistry::current() { return World::current().registry(); }

void ComponentRegistry::Register(const ComponentType& type, std::string_view name, int32_t executionOrder) {
  // Registering the same pair again is allowed and only updates the order. A name clash throws
  // before the other maps are touched.
  auto [it, inserted] = byName_.emplace(std::string(name), &type);
  if (!inserted && it->second != &type)
    throw ArgumentError("The component type name \"" + std::string(name) + "\" is already registered for " +
                            it->second->type().fullName + ".",
                        "name");
  orders_[&type] = executionOrder;
  // emplace keeps the first name: a type registered as "A" and then "B" is found under both, but
  // NameOf returns "A".
  names_.emplace(&type, std::string(name));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> sorted;
  sorted.reserve(byName_.size());
  for (const auto& [name, type] : byName_) sorted.push_back(name);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

const std::string& ComponentRegistry::NameOf(const ComponentType& type) const {
  auto it = names_.find(&type);
  return it == names_.end() ? type.name() : it->second;
}

int32_t ComponentRegistry::ExecutionOrder(const ComponentType& type) const {
  auto it = orders_.find(&type);
  return it == orders_.end() ? 0 : it->second;
}

void ComponentRegistry::SetExecutionOrder(const ComponentType& type, int32_t executionOrder) {
  // Works for unregistered types as well; a later Register of the type overwrites the value.
  orders_[&type] = executionOrder;
}

}  // namespace Engine
