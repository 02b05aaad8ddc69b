/*
 * Ties the sample validation components to their names in a component registry.
 */
#include "External/Services/Validation/Runtime/RegisterValidation.hpp"

#include "External/Services/Validation/Runtime/TestCustomValidation.hpp"
#include "External/Services/Validation/Runtime/TestNoNull.hpp"
#include "External/Services/Validation/Runtime/TestNonEmpty.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Validation {

void RegisterValidationComponents(Engine::ComponentRegistry& registry) {
  // Each name is the class's typeNamespace, a dot and its typeName, so a rename has to change both
  // places.
  registry.Register<Tests::TestCustomValidation>("Validation.Tests.TestCustomValidation");
  registry.Register<Tests::TestNoNull>("Validation.Tests.TestNoNull");
  registry.Register<Tests::TestNonEmpty>("Validation.Tests.TestNonEmpty");
}

}  // namespace Validation
