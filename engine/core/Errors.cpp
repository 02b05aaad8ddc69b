/*
 * Builds the two MissingReferenceError messages around a type name: one for an object that was
 * destroyed, one for a reference that was never assigned.
 */
#include "engine/core/Errors.hpp"

namespace Engine {

MissingReferenceError MissingReferenceError::Destroyed(std::string_view typeName) {
  return MissingReferenceError("The object of type '" + std::string(typeName) +
                               "' has been destroyed but you are still trying to access it.");
}

MissingReferenceError MissingReferenceError::Unassigned(std::string_view typeName) {
  return MissingReferenceError("The variable of type '" + std::string(typeName) + "' has not been assigned.");
}

}  // namespace Engine
