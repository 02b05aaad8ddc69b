#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Validation {

// Registers by name the sample components of the validation checks (TestCustomValidation, TestNoNull,
// TestNonEmpty), so that scenes can hold them; once per World, by its host.
void RegisterValidationComponents(Engine::ComponentRegistry& registry);

}  // namespace Validation
