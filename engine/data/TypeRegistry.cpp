/*
 * Keeps one table of stored type names per engine, shared by the registries of every base class,
 * so that a name stands for a single C++ type.
 */
#include "engine/data/TypeRegistry.hpp"

#include <string>
#include <unordered_map>

#include "engine/core/Errors.hpp"
#include "support/Format.hpp"

namespace Engine::detail {

void ClaimStoredTypeName(std::string_view name, std::type_index type) {
  static PerEngine<std::unordered_map<std::string, std::type_index>> claims;
  auto found = claims->find(std::string(name));
  if (found == claims->end()) {
    claims->emplace(std::string(name), type);
    return;
  }
  // Claiming the same name for the same type again is accepted, which lets a class register under
  // several bases.
  if (found->second != type)
    throw ArgumentError(Support::Format("The stored type name '{0}' is already registered for another type.", name),
                        "name");
}

}  // namespace Engine::detail
